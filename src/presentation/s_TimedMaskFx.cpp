/*
 * Runs one timed burst of mask emissions in a routine that Stop can cut short.
 */
#include "presentation/s_TimedMaskFx.h"

#include "platform/time/Time.h"

void s_TimedMaskFx::Start()
{
    // Goes first, since it reads the mask and gathers the effects the routine works with.
    s_MaskFx::Start();
    splash = StartRoutine(ISplash());
}

platform::Routine s_TimedMaskFx::ISplash()
{
    co_await platform::Seconds{emissionDelay};
    for (float elapsed = 0; elapsed < splashDuration; elapsed += platform::Time::deltaTime()) {
        EmitOnTimer();
        co_await platform::NextFrame{};
    }
    StopEffects();
}

void s_TimedMaskFx::Stop()
{
    // Ended first, so the routine cannot emit again after the effects stop.
    StopRoutine(splash);
    StopEffects();
}

void s_TimedMaskFx::StopEffects()
{
    for (const auto& ref : fxs)
        if (auto* fx = ref.get()) fx->Stop();
}
