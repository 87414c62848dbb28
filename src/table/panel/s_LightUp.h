#pragma once

#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The flash of a counter of the panel when coins or mana are paid into it: the sprite swells in
// and out once, then hides.
class s_LightUp : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> lightRend;
    // Flashes a second.
    float speed = 1;

    // Starts the flash again from dark, so each payment shows even while one still glows.
    void LightUp();

private:
    platform::Routine ILightUp();

    platform::Color startCol{};
    bool initialized = false;
    platform::RoutineHandle flash;
};
