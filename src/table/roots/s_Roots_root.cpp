/*
 * Runs one root piece's reaction to cuts. Hit and KillAnim lower the health and start a single
 * routine, IHit for a shiver or IKill for the death. IKill shakes the piece, puts the burst of the
 * same template_ index in its place, and destroys the piece a frame later.
 */
#include "table/roots/s_Roots_root.h"

#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "table/cards/s_Templates.h"
#include "table/roots/s_SplintersExplosion.h"

#include <algorithm>
#include <cmath>

namespace {
// A cut makes the piece shiver this many degrees, dying away over its second.
constexpr float kShiverDegrees = 3;
// Radians over the shiver's one second, so about six swings.
constexpr float kShiverRate = 40;
} // namespace

void s_Roots_root::Hit()
{
    --health;
    // Both routines write the angle, so the running one must stop before the next starts.
    StopRoutine(routine);
    if (health <= 0) {
        // Held at 0, the mark by which s_Roots passes over a dying piece.
        health = 0;
        routine = StartRoutine(IKill());
    } else {
        routine = StartRoutine(IHit());
    }
}

void s_Roots_root::KillAnim()
{
    health = 0;
    StopRoutine(routine);
    routine = StartRoutine(IKill());
}

platform::Routine s_Roots_root::IHit()
{
    const platform::Vector3 rest = transform().localEulerAngles();
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        // The last factor shrinks the swing to nothing: at t = 0.5 the angle is 3 * sin(20) * 0.5,
        // about 1.4 degrees.
        const float shiver = kShiverDegrees * std::sin(t * kShiverRate) * (1 - t);
        transform().SetLocalEulerAngles({rest.x, rest.y, rest.z + shiver});
        co_await platform::NextFrame{};
    }
    transform().SetLocalEulerAngles(rest);
}

platform::Routine s_Roots_root::IKill()
{
    const float r = platform::Random::Range(1.0f, 2.0f);
    const platform::Vector3 start = transform().localEulerAngles();
    float t = 0;
    while (t < 1) {
        // The shake lasts 0.4 s.
        t = std::min(1.0f, t + 2.5f * platform::Time::deltaTime());
        transform().SetLocalEulerAngles({start.x, start.y, start.z + 2 * std::sin(killCurve.Evaluate(t) * 5 * r)});
        co_await platform::NextFrame{};
    }
    const s_Templates* templates = s_Templates::instance.get();
    const auto& bursts = templates ? templates->pEffects.pRootsExplosion : std::vector<platform::Template>{};
    // An index with no burst just skips the splinters; the piece still goes.
    if (template_ >= 0 && static_cast<std::size_t>(template_) < bursts.size()) {
        platform::GameObject* burst = platform::Instantiate(bursts[static_cast<std::size_t>(template_)],
                                                            transform().position(), transform().rotation());
        if (burst) {
            // Scaled before the explosion starts, because the splinters then leave the burst and
            // would miss its scale.
            burst->transform().SetLocalScale(transform().lossyScale());
            if (auto* splinters = burst->GetComponent<s_SplintersExplosion>()) splinters->StartExplosion();
        }
    }
    co_await platform::NextFrame{};
    platform::Destroy(&gameObject());
}
