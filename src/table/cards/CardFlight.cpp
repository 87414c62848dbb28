/*
 * Moves a card along a curve whose end point may itself move. Fly advances t with Step, using the
 * frame time that the fast-animation setting doubles, and each frame sets position, angles and
 * scale from t alone. Callers combine it with Control for the middle point and PilePlace or At for
 * the end.
 */
#include "table/cards/CardFlight.h"

#include "core/F.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "profile/s_SaveData.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"

#include <cmath>

using platform::Vector3;

Vector3 CardFlight::Target::Position() const
{
    const platform::Transform* place = follow.get();
    return place ? place->position() : point;
}

CardFlight::Target CardFlight::PilePlace()
{
    const s_Deck* deck = Table::Deck();
    return {deck ? deck->topCardPlace : platform::Ref<platform::Transform>{}, {}};
}

float CardFlight::FrameTime()
{
    return platform::Time::deltaTime() * (s_SaveData::fastAnimations ? 2.0f : 1.0f);
}

platform::Routine CardFlight::Delay(float seconds)
{
    // A delay of zero or less ends without waiting a frame.
    for (float waited = 0; waited < seconds; waited += FrameTime()) co_await platform::NextFrame{};
}

Vector3 CardFlight::Control(Vector3 A)
{
    const float x = platform::Random::Range(-1.0f, 1.0f);
    const float y = platform::Random::Range(2.5f, 3.5f);
    return A + Vector3{x, y, 0};
}

float CardFlight::Step(float t, float dt)
{
    return Step(t, dt, s_Const::matchLevelCardSpeed, 0.1f);
}

float CardFlight::Step(float t, float dt, float speed, float lead)
{
    t += dt * speed * lead;
    // Easing alone would only creep towards 1. The steady lead pushes t over it, the cap stops it
    // there, and Fly's loop can end. With t = 0, dt = 0.02, speed 5 and lead 0.1, t becomes 0.01
    // and then 0.109.
    return std::min(1.0f, platform::Mathf::Lerp(t, 1, dt * speed));
}

platform::Routine CardFlight::Fly(s_LevelCard& card, Vector3 A, Vector3 B, Vector3 startScale, Target target,
                                  Vector3 fromAngles, Vector3 toAngles, Vector3 endScale, EachFrame onStep)
{
    platform::Ref<s_LevelCard> self(&card);
    platform::Transform& tr = card.transform();
    float t = 0;
    while (t < 1) {
        t = Step(t, FrameTime());
        tr.SetPosition(F::AS_BezierCurve(A, B, target.Position(), t));
        tr.SetEulerAngles(Vector3::Lerp(fromAngles, toAngles, t) + Vector3{0, 0, t * 360});
        // Roughly a half sine wave: about 0 at both ends and the full swell at t = 0.5.
        const float k = s_Const::matchLevelCardScale * std::cos(1.57f - 3.14f * t);
        tr.SetLocalScale(Vector3::Lerp(startScale, endScale, t) + Vector3{k, k, 0});
        if (onStep) onStep(t);
        co_await platform::NextFrame{};
        // The card may have been destroyed during the wait, so this comes before tr is used again.
        if (!self) co_return;
    }
}
