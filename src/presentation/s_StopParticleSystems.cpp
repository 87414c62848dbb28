/*
 * Stops each listed effect that still exists and skips references that are gone.
 */
#include "presentation/s_StopParticleSystems.h"

void s_StopParticleSystems::Stop()
{
    for (const auto& ref : fXs)
        if (auto* fx = ref.get()) fx->Stop();
}
