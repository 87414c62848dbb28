#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

// Destroys its object when its clip calls "OnFinishEvent".
class s_DestroyEvent : public platform::Component, public platform::AnimationEventReceiver {
public:
    void OnFinishEvent();

protected:
    void Awake() override;
};
