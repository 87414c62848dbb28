/*
 * Runs one bolt of a chain, each bolt being an object of its own. StartLightning picks a target,
 * starts the strike on it, lays the bolt picture between the two points and launches IBolt, which
 * moves the head across. When the head lands, IBolt either creates the next bolt, passing on the
 * landing point, the index and the list of struck cards, or reports the end of the chain to the
 * tutorial. The finished bolt then fades, and the clip's closing event destroys it.
 */
#include "table/bonuses/s_ChainLightning.h"

#include "audio/s_Audio.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/bonuses/BonusInput.h"
#include "table/bonuses/BonusTemplates.h"
#include "table/bonuses/s_LightningExplosion.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"

#include <algorithm>
#include <cmath>
#include <utility>

using platform::Vector3;

void s_ChainLightning::Awake()
{
    // The fade-out clip calls this by name at its end.
    DefineOperation("KillEvent", [this] { platform::Destroy(&gameObject()); });
}

void s_ChainLightning::StartLightning(Vector3 iPos, int iIndex, std::vector<s_LevelCard*> iProhibitionList)
{
    prohibitionList = std::move(iProhibitionList);
    // The upgrade's value is the number of bolts in the whole firing, not of further ones: with 3,
    // the indices run 0, 1, 2.
    count = static_cast<int>(s_Player::GetUpgradeValue(TUpgrade::ChainLightningBonus));
    vA = iPos;
    transform().SetPosition(vA);
    const s_Level* level = Table::Level();
    s_LevelCard* target = level ? level->GetRandomOpenedSimpleCard(&prohibitionList) : nullptr;
    // This test comes before the input is held and the charge reset, so a bolt without a target
    // leaves both as they were.
    if (!target) {
        platform::Destroy(&gameObject());
        return;
    }

    BonusInput::Hold();
    s_Game::ResetMoveTimer();
    if (s_Gui* gui = Table::Gui())
        if (s_GuiBonus* bonus = gui->bonuses[BonusSlot(TBonus::ChainLightning)].get()) bonus->ResetProgress();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusActivate[BonusSlot(TBonus::ChainLightning)]);
    // Added as soon as it is chosen, because IBolt hands this list to the next bolt, which must
    // not pick the same card.
    prohibitionList.push_back(target);
    if (auto* templates = s_Templates::instance.get())
        if (platform::GameObject* burst = s_Templates::SpawnEffect(templates->pEffects.pLightningExplosion,
                                                                   target->transform(), kBonusEffectOrder)) {
            if (level) burst->transform().SetParent(&level->transform(), true);
            burst->SetName("expObj");
            if (auto* explosion = burst->GetComponent<s_LightningExplosion>()) explosion->Explode(target);
        }

    vB = target->transform().position();
    index = iIndex;
    // With the default values the first bolt moves at 3 and the third, index 2, at 5, which cuts
    // its flight from about 0.33 to 0.2 seconds.
    speed = startSpeed + speedUp * static_cast<float>(iIndex);
    if (platform::Transform* bolt = boltTr.get()) {
        // The span points from the target back to the start.
        const platform::Vector2 span{vA.x - vB.x, vA.y - vB.y};
        // The width varies at random from bolt to bolt, while the length follows the distance: 4
        // units apart gives a scale of 1.8.
        bolt->SetLocalScale({platform::Random::Range(1.2f, 1.5f), 0.45f * span.Magnitude(), 1});
        bolt->SetPosition((vA + vB) * 0.5f);
        // The picture stands upright when unrotated, hence the 90 degrees taken off. With the
        // target straight below the start the angle is 90 and the rotation 0.
        bolt->SetEulerAngles({0, 0, std::atan2(span.y, span.x) * platform::Mathf::Rad2Deg - 90});
        bolt->gameObject().SetActive(true);
    }
    StartRoutine(IBolt());
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_lightningTarget_0);
}

platform::Routine s_ChainLightning::IBolt()
{
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::deltaTime() * speed);
        if (platform::Transform* head = fxTr.get()) head->SetPosition(Vector3::Lerp(vA, vB, t));
        co_await platform::NextFrame{};
    }
    // From here on index is the next bolt's number. With a count of 3, the bolt that started at 2
    // reaches 3 and ends the chain.
    ++index;
    // Input comes back first, so that a bolt chained on takes it off again for its own flight
    // and the table hears the player only after the last bolt.
    BonusInput::Release();
    if (index < count) {
        if (auto* templates = s_Templates::instance.get())
            if (platform::GameObject* next = platform::Instantiate(templates->pEffects.pChainLightning,
                                                                   transform().position(), transform().rotation(),
                                                                   transform().parent()))
                if (auto* bolt = next->GetComponent<s_ChainLightning>())
                    bolt->StartLightning(vB, index, prohibitionList);
    } else {
        s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForChainLightningAttack);
    }
    // The fade overlaps the next bolt's flight, as that one is already under way on its own
    // object.
    if (auto* animation = anim.get()) animation->Play("chainLightning_fadeout");
}
