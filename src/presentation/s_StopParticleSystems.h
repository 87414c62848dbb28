#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

// Stops a set of particle effects on request; their living particles play out.
class s_StopParticleSystems : public platform::Component {
public:
    std::vector<platform::Ref<platform::ParticleSystem>> fXs;

    void Stop();
};
