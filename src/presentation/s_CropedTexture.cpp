/*
 * Shows part of a picture by reducing the texture scale and the object's scale by the same
 * fraction, so the visible part is cut and not squeezed. The offset picks which part is seen, and
 * the position keeps the chosen edge or the centre in place. Whichever of Start and Crop comes
 * first finds the renderer.
 */
#include "presentation/s_CropedTexture.h"

#include "platform/diag/Assert.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace {

struct AxisCrop {
    float fraction;
    float textureOffset;
    float position;
};

// One axis of a picture `size` world units long showing the fraction f.
AxisCrop CropAxis(TCropType type, float f, float size)
{
    f = platform::Mathf::Clamp01(f);
    switch (type) {
    // For a centred picture 4 units long and f = 0.25, Default moves it by -1.5, so it covers -2
    // to -1 and its low edge stays put. Inverted moves it by 1.5 with a texture offset of 0.75.
    case TCropType::Default: return {f, 0, -size * (1 - f) / 2};
    case TCropType::Inverted: return {f, 1 - f, size * (1 - f) / 2};
    case TCropType::Center: return {f, (1 - f) / 2, 0};
    case TCropType::None: break;
    }
    // None ignores the fraction and shows the whole axis.
    return {1, 0, 0};
}

} // namespace

void s_CropedTexture::Start()
{
    if (!initialized) Initialize();
}

void s_CropedTexture::Initialize()
{
    initialized = true;
    material = GetComponent<platform::SpriteRenderer>();
    VM_ASSERT(material, "a cropped texture needs a sprite renderer on its object");
    Apply();
}

void s_CropedTexture::Crop(platform::Vector2 iCrop)
{
    filled = iCrop;
    if (initialized) Apply();
    else
        Initialize();
}

void s_CropedTexture::Apply()
{
    auto* renderer = material.get();
    if (!renderer) return;
    const platform::Vector2 size = renderer->size();
    const AxisCrop x = CropAxis(horizontalCropType, filled.x, size.x);
    const AxisCrop y = CropAxis(verticalCropType, filled.y, size.y);
    // Stores what is really shown: clamped fractions, and 1 on an axis that is not cropped.
    filled = {x.fraction, y.fraction};
    renderer->SetTextureScale(filled);
    renderer->SetTextureOffset({x.textureOffset, y.textureOffset});
    transform().SetLocalScale({filled.x, filled.y, 1});
    // Replaces the object's local x and y, so an offset given to the object itself is lost; z is
    // kept.
    transform().SetLocalPosition({x.position, y.position, transform().localPosition().z});
}
