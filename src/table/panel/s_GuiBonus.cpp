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
    if (auto* data = s_Player::CurrentData(); data && data->bonuses && kind < static_cast<int>(data->bonuses->size()))
        (*data->bonuses)[static_cast<std::size_t>(kind)] = 0;
    progress = 0;
    SetIsActive(false);
}

void s_GuiBonus::Initialize()
{
    const auto* data = s_Player::CurrentData();
    const std::size_t row = static_cast<std::size_t>(kind + 5);
    const bool owned = data && data->upgrades && row < data->upgrades->size() && (*data->upgrades)[row] > 0;
    if (auto* block = buyBlock.get()) block->SetActive(!owned);
    if (!owned) SetIsActive(false);
}

void s_GuiBonus::Activate() {}
