#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Something that comes with a building (its shadow, a light, smoke) or goes with it: it fades
// along with the build progress.
class s_BuildingFadeObject : public platform::Component {
public:
    bool doFadeAnimation = true;
    // The point of the build progress (0..1) from which it fades in.
    float startFading = 0;

    // Fading in, alpha 0 before startFading and own alpha x (t - startFading) / (1 - startFading)
    // after it; fading out, own alpha x (1 - t).
    void SetProgress(float t, bool iFadeIn);
    // Back to its own alpha.
    void Restore();

protected:
    void Awake() override;

private:
    platform::Ref<platform::SpriteRenderer> sprite;
    float ownAlpha = 1;
};
