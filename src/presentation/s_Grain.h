#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Film grain: every `delay` seconds, after the frame's updates, the picture's texture offset
// jumps to two random values in min..max. The picture is `material`, else the sprite renderer
// on the object. It flickers for as long as it is active.
class s_Grain : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> material;
    float delay = 0;
    float min = -1;
    float max = 1;
    float TimeCounter = 0;

protected:
    void Start() override;
    void LateUpdate() override;
};
