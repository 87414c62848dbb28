#pragma once

#include "platform/anim/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Starts the default clip of `anim` (else the animation on this object) at a random point,
// min..max of its length, when the object first becomes active, so a row of the same
// animation does not move in step.
class s_RandomizeAnimStartTime : public platform::Component {
public:
    platform::Ref<platform::Animation> anim;
    float min = 0;
    float max = 1;

protected:
    void Start() override;
};
