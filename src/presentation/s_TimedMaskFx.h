#pragma once

#include "platform/scene/Routine.h"
#include "presentation/s_MaskFx.h"

// One splash over its mask: after emissionDelay, emissions as s_BurnFx makes them for
// splashDuration seconds, then every effect stops (its living particles play out).
class s_TimedMaskFx : public s_MaskFx {
public:
    float splashDuration = 1;

    // Ends the splash now.
    void Stop();

protected:
    void Start() override;

private:
    platform::Routine ISplash();
    void StopEffects();

    platform::RoutineHandle splash;
};
