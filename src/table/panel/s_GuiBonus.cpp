#include "table/panel/s_GuiBonus.h"

#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"

#include <algorithm>

void s_GuiBonus::SetProgress(float iProgress)
{
    progress = std::min(1.0f, iProgress);
    if (progress >= 1 && !isActive) SetIsActive(true);
}

void s_GuiBonus::SetIsActive(bool value)
{
    isActive = value;
    if (auto* obj = activeObj.get()) obj->SetActive(value);
}

void s_GuiBonus::SetProgressInstant(float iProgress)
{
    progress = iProgress;
    SetIsActive(iProgress >= 1);
}

void s_GuiBonus::ResetProgress()
{
    if (float* charge = s_Player::GetBonusCharge(kind)) *charge = 0;
    progress = 0;
    SetIsActive(false);
}

void s_GuiBonus::Initialize()
{
    const bool owned = s_Player::GetUpgradeLevel(UnlockOf(kind)) > 0;
    if (auto* block = buyBlock.get()) block->SetActive(!owned);
    if (!owned) SetIsActive(false);
}

void s_GuiBonus::Activate() {}
