/*
 * Plays one picture through fade-in, hold and fade-out, using three clips whose events write the
 * current stage back to the component. Click reads that stage to pick the clip that takes over.
 * FinishEvent then hands control to the splash, which may call Play again on this same object.
 */
#include "startup/screens/s_Logo.h"

#include "platform/anim/AnimationClip.h"
#include "platform/input/Input.h"
#include "startup/screens/s_SplashScreen.h"

#include <memory>
#include <string>

namespace {
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;

constexpr float kIn = 0.8f;
constexpr float kHold = 2.4f;
constexpr float kOut = 0.8f;
} // namespace

void s_Logo::AddClips(platform::Animation& iAnim)
{
    auto full = std::make_shared<AnimationClip>(std::string(kClip), kIn + kHold + kOut);
    // The keys fall at 0, 0.8, 3.2 and 4.0 seconds; the events below use the same sums, so a
    // changed constant moves both together.
    full->Track("", AnimatedProperty::Alpha,
                AnimationCurve{{0, 0}, {kIn, 1}, {kIn + kHold, 1}, {kIn + kHold + kOut, 0}});
    full->Event(0, "StartEvent").Event(kIn, "MiddleEvent").Event(kIn + kHold, "StartFadeOutEvent");
    full->Event(kIn + kHold + kOut, "FinishEvent");
    iAnim.AddClip(full);

    // From the start straight to a short hold, then out.
    constexpr float kShortHold = 0.8f;
    auto middle = std::make_shared<AnimationClip>(std::string(kMiddleClip), kShortHold + kOut);
    middle->Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {kShortHold, 1}, {kShortHold + kOut, 0}});
    middle->Event(0, "MiddleEvent").Event(kShortHold, "StartFadeOutEvent").Event(kShortHold + kOut, "FinishEvent");
    iAnim.AddClip(middle);

    auto out = std::make_shared<AnimationClip>(std::string(kFadeOutClip), kOut);
    out->Track("", AnimatedProperty::Alpha, AnimationCurve{{0, 1}, {kOut, 0}});
    out->Event(0, "StartFadeOutEvent").Event(kOut, "FinishEvent");
    iAnim.AddClip(out);
}

void s_Logo::Awake()
{
    DefineOperation("StartEvent", [this] { StartEvent(); });
    DefineOperation("MiddleEvent", [this] { MiddleEvent(); });
    DefineOperation("StartFadeOutEvent", [this] { StartFadeOutEvent(); });
    DefineOperation("FinishEvent", [this] { FinishEvent(); });
}

void s_Logo::Play()
{
    animStage = 0;
    if (platform::Animation* a = anim.get()) a->Play(kClip);
}

void s_Logo::FinishEvent()
{
    animStage = 0;
    // Stop comes before Next, because Next may start this same animation for the following logo
    // and a later Stop would end it.
    if (platform::Animation* a = anim.get()) a->Stop();
    if (s_SplashScreen* splash = s_SplashScreen::instance.get()) splash->Next();
}

void s_Logo::Click()
{
    platform::Animation* a = anim.get();
    if (!a) return;
    a->Stop();
    switch (animStage) {
    case 3: FinishEvent(); break;
    case 2: a->Play(kFadeOutClip); break;
    // Stages 0 and 1 both land here: the middle clip opens at full alpha, which cuts the fade-in
    // short.
    default: a->Play(kMiddleClip); break;
    }
}

void s_Logo::Update()
{
    if (s_SplashScreen::SkipPressed()) Click();
}
