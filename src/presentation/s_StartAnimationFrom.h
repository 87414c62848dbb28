#pragma once

#include "platform/anim/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Starts the default clip of `anim` (else the animation on this object) at startFrom
// (clamped into 0..1) of its length, as the object is made.
class s_StartAnimationFrom : public platform::Component {
public:
    float startFrom = 0;
    platform::Ref<platform::Animation> anim;

protected:
    void Awake() override;
};
