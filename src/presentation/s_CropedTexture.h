#pragma once

#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

enum class TCropType { Default = 0, Inverted = 1, Center = 2, None = 3 };

// Shows a fraction of its object's sprite per axis, anchored where the shown part lies:
// Default the leading part (left, bottom) at that edge, Inverted the trailing part at the
// other, Center the middle, None the whole axis. The object's scale becomes the fractions.
// Applied when the object first becomes active and on every Crop.
class s_CropedTexture : public platform::Component {
public:
    TCropType horizontalCropType = TCropType::Default;
    TCropType verticalCropType = TCropType::Default;
    // Fractions 0..1 of the picture shown, per axis.
    platform::Vector2 filled{1, 1};

    // Shows these fractions (clamped into 0..1); an axis of type None stays whole.
    void Crop(platform::Vector2 iCrop);
    // Takes the object's sprite renderer and applies the crop; Crop and Start call it when
    // it has not run.
    void Initialize();

protected:
    void Start() override;

private:
    void Apply();

    platform::Ref<platform::SpriteRenderer> material;
    bool initialized = false;
};
