/*
 * Carries an aimed asteroid from launch to removal. StartFlying resets the move timer, takes the
 * input away and starts IFly, which moves the object in a straight line, spawns the explosion that
 * strikes the card, waits and then gives the input back. The card is held by a Ref and tested
 * again on landing, so one destroyed during the flight means no burst, while the rest still runs.
 */
#include "table/bonuses/s_Asteroid.h"

#include "audio/s_Audio.h"
#include "core/TBonus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "table/bonuses/BonusInput.h"
#include "table/bonuses/BonusTemplates.h"
#include "table/bonuses/s_AsteroidExplosion.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/s_Game.h"

#include <algorithm>

using platform::Vector3;

void s_Asteroid::StartFlying(s_LevelCard* iCard)
{
    s_Game::ResetMoveTimer();
    BonusInput::Hold();
    StartRoutine(IFly(iCard));
}

platform::Routine s_Asteroid::IFly(platform::Ref<s_LevelCard> iCard)
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusActivate[BonusSlot(TBonus::Asteroid)]);
    const Vector3 B = iCard ? iCard->transform().position() : transform().position();
    // The ends are fixed here, two units left of and above the card, so a card that moves is not
    // followed.
    const Vector3 A = B + Vector3{-2, 2, 0};
    for (float t = 0; t < 1;) {
        // At 2.5 per second the flight takes 0.4 seconds, and the cap makes its last step land
        // exactly on B.
        t = std::min(1.0f, t + 2.5f * platform::Time::deltaTime());
        transform().SetPosition(Vector3::Lerp(A, B, t));
        co_await platform::NextFrame{};
    }
    if (auto* trail = fx.get()) trail->Stop();
    if (auto* rock = body.get()) rock->SetActive(false);
    if (s_LevelCard* card = iCard.get()) {
        if (auto* templates = s_Templates::instance.get())
            if (platform::GameObject* burst = s_Templates::SpawnEffect(templates->pEffects.pAsteroidExplosion,
                                                                       card->transform(), kBonusEffectOrder)) {
                burst->SetName("expObj");
                if (auto* explosion = burst->GetComponent<s_AsteroidExplosion>()) explosion->Explode(card);
            }
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_asteroidExplosion);
    }
    co_await platform::Seconds{1};
    BonusInput::Release();
    platform::Destroy(&gameObject());
}
