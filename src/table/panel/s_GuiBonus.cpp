/*
 * Runs one bonus's charge bar, its ready state and its firing. A new charge enters through
 * SetProgress, which stores the target and starts ICharge; that routine moves the bar frame by
 * frame through ShowBar and makes the bonus ready once a full target is reached. The target is
 * kept in progress and the charge on screen in realProgress, so a change in mid-run goes on from
 * what is shown. Activate fires by kind, and ResetProgress clears both the profile's charge and
 * the state here.
 */
#include "table/panel/s_GuiBonus.h"

#include "audio/s_Audio.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_CropedTexture.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/bonuses/BonusTemplates.h"
#include "table/bonuses/s_CardChanger.h"
#include "table/bonuses/s_ChainLightning.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"

#include <algorithm>

void s_GuiBonus::SetProgress(float iProgress)
{
    progress = std::min(1.0f, iProgress);
    if (!isActive) Blink();
    // Two runs at once would both write the bar, so the old one ends first. The new one starts
    // from what is shown: a bar at 0.4 on its way to 0.6 that is given 0.8 runs from 0.4 to 0.8.
    StopRoutine(charging);
    charging = StartRoutine(ICharge(realProgress, progress));
}

platform::Routine s_GuiBonus::ICharge(float iFrom, float iTo)
{
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // Capped at 1 so the last step shows iTo exactly, however long the frame was.
        t = std::min(1.0f, t + platform::Time::deltaTime());
        ShowBar(platform::Mathf::Lerp(iFrom, iTo, t));
    }
    // A bonus that is already ready stays as it is, with no second sound.
    if (iTo >= 1 && !isActive) {
        // The charge a level starts with fills in silently under the deal.
        const s_Level* level = Table::Level();
        if (!level || level->startAnimCardsCount <= 0) s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusComplete);
        SetIsActive(true);
    }
}

void s_GuiBonus::ShowBar(float iProgress)
{
    realProgress = iProgress;
    if (auto* bar = chargeBar.get()) bar->Crop({iProgress, 1});
}

void s_GuiBonus::Blink()
{
    // IBlink uses the light at its start without a check of its own, so it relies on this one.
    if (!suitLightRend.get()) return;
    StopRoutine(blinking);
    blinking = StartRoutine(IBlink());
}

platform::Routine s_GuiBonus::IBlink()
{
    suitLightRend->gameObject().SetActive(true);
    const s_Gui* gui = Table::Gui();
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        t = std::min(1.0f, t + platform::Time::deltaTime());
        // Looked up again after each wait, since the light may be gone by then.
        if (auto* light = suitLightRend.get()) light->SetColor({1, 1, 1, gui ? gui->blinkSuiteCurve.Evaluate(t) : 0});
    }
    if (auto* light = suitLightRend.get()) light->gameObject().SetActive(false);
}

void s_GuiBonus::SetIsActive(bool value)
{
    isActive = value;
    if (auto* obj = activeObj.get()) obj->SetActive(value);
}

void s_GuiBonus::SetProgressInstant(float iProgress)
{
    // A run still going would overwrite the bar on its next frame.
    StopRoutine(charging);
    ShowBar(std::min(1.0f, iProgress));
    progress = iProgress;
    SetIsActive(iProgress >= 1);
}

void s_GuiBonus::ResetProgress()
{
    if (float* charge = s_Player::GetBonusCharge(kind)) *charge = 0;
    // Cleared before SetProgress, which therefore sees a bonus that is not ready: the light blinks
    // and the bar runs down to 0.
    SetIsActive(false);
    SetProgress(0);
}

void s_GuiBonus::Initialize()
{
    const bool owned = s_Player::GetUpgradeLevel(UnlockOf(kind)) > 0;
    if (auto* block = buyBlock.get()) block->SetActive(!owned);
    if (auto* bar = chargeBar.get()) bar->gameObject().SetActive(owned);
    // Being owned does not make it ready; that is left to the charge.
    if (!owned) SetIsActive(false);
}

void s_GuiBonus::Activate()
{
    platform::GameObject* from = activeObj.get();
    auto* templates = s_Templates::instance.get();
    // Leaves before anything is spent, whatever the kind.
    if (!from || !templates) return;
    const TEffectsTemplates& effects = templates->pEffects;
    switch (kind) {
    case TBonus::CardChanger: {
        // With no target to change, firing would only waste the charge.
        const s_Deck* deck = Table::Deck();
        if (!deck || !deck->GetTopCard()) return;
        s_Game::ResetMoveTimer();
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusActivate[BonusSlot(kind)]);
        ResetProgress();
        if (platform::GameObject* spark = s_Templates::SpawnEffect(effects.pCardChanger, from->transform(),
                                                                   kBonusEffectOrder)) {
            spark->SetName("cardChanger");
            if (auto* changer = spark->GetComponent<s_CardChanger>())
                changer->StartMoving(from->transform().position());
        }
        break;
    }
    case TBonus::ChainLightning:
        // The bolt empties the charge itself, and only when it finds a card.
        if (platform::GameObject* bolt = s_Templates::SpawnEffect(effects.pChainLightning, from->transform(),
                                                                  kBonusEffectOrder))
            if (auto* lightning = bolt->GetComponent<s_ChainLightning>())
                lightning->StartLightning(from->transform().position(), 0, {});
        break;
    case TBonus::Shuffle:
        s_Game::ResetMoveTimer();
        if (s_Game* game = Table::Game()) game->Shuffle();
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusActivate[BonusSlot(kind)]);
        ResetProgress();
        break;
    case TBonus::Asteroid:
        // Held until it is spent on a card; the charge goes only then.
        if (s_Cursor* cursor = s_Cursor::instance.get()) cursor->PickBonus(static_cast<int>(TBonus::Asteroid));
        break;
    }
}
