#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
}
class s_LevelCard;

// The asteroid of the hearts bonus, flying at the card the player aimed it at and bursting on
// it. Table input is off from the launch until a second after the burst.
class s_Asteroid : public platform::Component {
public:
    // The rock itself, gone when it bursts.
    platform::Ref<platform::GameObject> body;
    // Its trail.
    platform::Ref<platform::ParticleSystem> fx;

    void StartFlying(s_LevelCard* iCard);

private:
    platform::Routine IFly(platform::Ref<s_LevelCard> iCard);
};
