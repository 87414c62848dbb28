// s_LevelCard, continued: the bonus strikes. A chain lightning's bolt or the asteroid takes a
// card off the table without a play: no combo, no undo record.
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/s_Templates.h"
#include "table/undo/s_Undo.h"

#include <algorithm>

using platform::Time;
using platform::Vector3;

platform::Routine s_LevelCard::IMatchFromLightning()
{
    return IStrike(true);
}

platform::Routine s_LevelCard::IMatchFromAsteroid()
{
    return IStrike(false);
}

platform::Routine s_LevelCard::IStrike(bool iShiver)
{
    Ref<s_LevelCard> self(this);
    isAnimating = true;
    if (iShiver) {
        const Vector3 angles = transform().localEulerAngles();
        for (float t = 0; t < 1;) {
            t = std::min(1.0f, t + 2.5f * Time::deltaTime());
            transform().SetLocalRotation(
                platform::Quaternion::Euler(angles.x, angles.y, angles.z + platform::Random::Range(-4.0f, 4.0f)));
            co_await platform::NextFrame{};
            if (!self) co_return;
        }
        transform().SetLocalRotation(platform::Quaternion::Euler(angles.x, angles.y, angles.z));
    }

    if (cardInfo.freezed) {
        // The strike breaks the ice and the card stays: nothing of it leaves the table, so it
        // neither charges a bonus nor spends its tool.
        cardInfo.freezed = false;
        s_Awards::Count(&TDifficultyData::cardsUnfreezed);
        UpdateCard();
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_freezedCard_destroy);
        if (auto* templates = s_Templates::instance.get())
            s_Templates::SpawnEffect(templates->pEffects.pFreezedExplosion, transform(), z + 1);
    } else {
        LeaveTable();
        // Before Match takes the planks or ropes, so older records lose exactly those.
        if (auto* undo = Table::Undo()) undo->DecreaseByKind(cardInfo.kind);
        Match(true, true, false);
    }

    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + 3 * Time::deltaTime());
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    isAnimating = false;
    AfterLeaving();
}
