#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "presentation/s_ArrayFromImage.h"

#include <vector>

// Particles that come out over the shape of a mask picture. When the object first becomes
// active the mask is read and laid out `zoom` times its size, centred on the emitter's parent;
// each emission moves the emitter `tr` to a random point of the shape (plus maskOffSet),
// `multiplier` times, and with manualEmit emits one particle of every effect below it there.
// A mask with no shape emits nothing. s_BurnFx and s_TimedMaskFx decide when to emit.
class s_MaskFx : public platform::Component {
public:
    float zoom = 2;
    float emissionDelay = 0;
    platform::Ref<s_ArrayFromImage> sArrayFromImg;
    platform::SpritePtr maskImage;
    platform::Vector3 maskOffSet;
    // The object that moves and carries the effects; this object when not set.
    platform::Ref<platform::Transform> tr;
    bool manualEmit = false;
    int multiplier = 1;
    std::vector<platform::Ref<platform::ParticleSystem>> fxs;

    void EmitFxs();

protected:
    void Start() override;
    // Counts the frame time and emits once emissionDelay has passed since the last emission.
    void EmitOnTimer();
    int Points() const { return count; }

private:
    int count = 0;
    float k = 0;
    platform::Vector2 offset;
    float emissionTimer = 0;
};
