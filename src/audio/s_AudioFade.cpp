/*
 * Drives a source's volume from a per-frame routine that ends once the fade is complete.
 */
#include "audio/s_AudioFade.h"

#include "platform/time/Time.h"

#include <algorithm>

void s_AudioFade::Start()
{
    StartRoutine(IFade());
}

platform::Routine s_AudioFade::IFade()
{
    const bool in = fadeKind == TAudioFadeKind::FadeIn;
    float t = in ? 0.0f : 1.0f;
    const float end = in ? 1.0f : 0.0f;
    while (t != end) {
        const float step = platform::Time::deltaTime() * speed;
        // The clamp lands exactly on 0 or 1, which lets the loop compare floats for equality.
        t = std::clamp(in ? t + step : t - step, 0.0f, 1.0f);
        if (auto* source = audioSrc.get()) source->SetVolume(animCurve ? animCurve->Evaluate(t) : t);
        co_await platform::EndOfFrame{};
    }
    // Ends on exactly 0 or 1, whatever the curve gave last.
    if (auto* source = audioSrc.get()) source->SetVolume(end);
}
