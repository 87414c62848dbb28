#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Scrolls its object's picture: after every frame's updates the texture offset is
// (timeCounter × SpeedX + offSetX, timeCounter × SpeedY + offSetY), with timeCounter running
// at Speed. It scrolls for as long as it is active.
class s_ScrolledTexture : public platform::Component {
public:
    float timeCounter = 0;
    float Speed = 0.02f;
    float SpeedX = 0, SpeedY = 0;
    float offSetX = 0, offSetY = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::SpriteRenderer> material;
};
