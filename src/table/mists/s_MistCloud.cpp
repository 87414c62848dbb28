/*
 * Animates one cloud: a glow when a lamp hits it, a fade-out when its health is gone, and the
 * return to rest on undo. Initialize must run first, since the animations compute from the resting
 * values it stores. They share one routine handle, and the old routine is stopped before a new one
 * starts, so two never write scale and colour together. Health changes at once; the object is
 * switched off only when the fade-out ends.
 */
#include "table/mists/s_MistCloud.h"

#include "campaign/tutorial/s_Tutorial.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
// A lamp's light warms the cloud and draws it in a little before it settles back.
constexpr platform::Color kLampGlow{1.0f, 0.93f, 0.7f, 1};
constexpr float kLampShrink = 0.12f;
// A dying cloud swells by this much as it thins out.
constexpr float kKillSwell = 0.35f;
} // namespace

void s_MistCloud::Initialize()
{
    // A second reading could catch the cloud in mid-animation, or at the scale 0 that
    // s_Mist::Prepare leaves, and take that for its rest.
    if (initialized) return;
    initialized = true;
    startScale = transform().localScale();
    startRot = transform().localEulerAngles();
    startColor = cloudRend ? cloudRend->color() : platform::Color{1, 1, 1, 1};
}

void s_MistCloud::Hit()
{
    --health;
    StopRoutine(routine);
    if (health <= 0) {
        health = 0;
        // A cloud that has already faded out is inactive and has nothing left to animate.
        if (gameObject().activeSelf()) routine = StartRoutine(IKill());
    } else {
        routine = StartRoutine(IHit());
    }
}

void s_MistCloud::KillAnim()
{
    health = 0;
    StopRoutine(routine);
    if (gameObject().activeSelf()) routine = StartRoutine(IKill());
}

void s_MistCloud::RestoreUndo()
{
    if (health <= 0) return;
    gameObject().SetActive(true);
    // A fade-out still running would otherwise switch the restored cloud off at its end.
    StopRoutine(routine);
    transform().SetLocalScale(startScale);
    transform().SetLocalEulerAngles(startRot);
    if (auto* sprite = cloudRend.get()) sprite->SetColor(startColor);
}

platform::Routine s_MistCloud::IHit()
{
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        const float glow = std::sin(platform::Mathf::kPi * t);
        // glow goes 0, 1, 0 as t goes 0, 0.5, 1, so the scale dips from 1 to 0.88 and comes back
        // to rest.
        const float s = 1 - kLampShrink * glow;
        transform().SetLocalScale({startScale.x * s, startScale.y * s, 1});
        if (auto* sprite = cloudRend.get()) {
            // The glow colour is given the cloud's own alpha, so only the tint changes, not the
            // opacity.
            const platform::Color warm = platform::Color::Lerp(
                startColor, kLampGlow * platform::Color{1, 1, 1, startColor.a}, glow);
            sprite->SetColor(warm);
        }
        co_await platform::NextFrame{};
    }
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForUnMist);
}

platform::Routine s_MistCloud::IKill()
{
    float t = 0;
    while (true) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        // The curve is read backwards: a falls from 1 to 0. Halfway, at a = 0.5, the cloud is
        // 1.175 times its size with half its resting alpha.
        const float a = killCurve.Evaluate(1 - t);
        const float swell = 1 + kKillSwell * (1 - a);
        transform().SetLocalScale({startScale.x * swell, startScale.y * swell, 1});
        if (auto* sprite = cloudRend.get()) {
            platform::Color color = startColor;
            color.a *= a;
            sprite->SetColor(color);
        }
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    // Leaves the last, fully faded step on for one frame before the tutorial is told.
    co_await platform::NextFrame{};
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForUnMist);
    // Last: the routine ends with its object.
    gameObject().SetActive(false);
}
