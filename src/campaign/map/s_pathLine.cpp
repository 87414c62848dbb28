#include "campaign/map/s_pathLine.h"

#include "platform/curve/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"

#include <algorithm>

namespace {
// Shared curve 1 where the common object has one; else a rise and fall.
float BlinkCurve(float iT)
{
    if (s_Common::instance && s_Common::instance->curves.size() > 1) return s_Common::instance->curves[1].Evaluate(iT);
    static const platform::AnimationCurve fallback{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    return fallback.Evaluate(iT);
}
} // namespace

void s_pathLine::Awake()
{
    if (!rend) rend = GetComponent<platform::SpriteRenderer>();
    if (auto* sprite = rend.get()) alpha = sprite->color().a;
}

void s_pathLine::Blink(float iLevel, float iSpeed)
{
    if (blinking || !gameObject().activeInHierarchy()) return;
    routine = StartRoutine(IBlink(iLevel, iSpeed));
}

platform::Routine s_pathLine::IBlink(float iLevel, float iSpeed)
{
    blinking = true;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + iSpeed * platform::Time::deltaTime());
        if (auto* sprite = rend.get()) sprite->SetAlpha(alpha * (1 - BlinkCurve(t) * iLevel));
        co_await platform::NextFrame{};
    }
    blinking = false;
}

void s_pathLine::OnDisable()
{
    // A routine dies with its owner's deactivation: the dot is whole again.
    blinking = false;
    if (auto* sprite = rend.get()) sprite->SetAlpha(alpha);
}
