#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class SpriteRenderer;
}

// The web torn off a card when the spider dies: the picture fades out at half a step a second
// while silk shreds drift away, then the effect removes itself.
class s_UnwrapWebFx : public platform::Component {
public:
    static constexpr float kFadeSpeed = 0.5f;

    platform::Ref<platform::SpriteRenderer> webRend;

protected:
    void Start() override;

private:
    platform::Routine IFade();
};
