#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <cstddef>
#include <string>

namespace platform {

// Whole pixels a picture is rasterised at.
struct RasterSize {
    int width = 0;
    int height = 0;
    bool operator==(const RasterSize&) const = default;
};

// Draws a sprite centred on its object with the object's full 3D transform, so a card turned
// about its vertical axis narrows, and one seen from behind still shows (the card shows its
// back itself). The material's texture offset and scale pick the part of the picture shown,
// as texture coordinates from the bottom-left; beyond 0..1 the picture repeats.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    void SetSprite(std::nullptr_t) { sprite_.reset(); }
    // The sprite of that name from the art folder (nothing is drawn when it is missing).
    void SetSprite(const std::string& name);

    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Vector2 textureOffset() const { return textureOffset_; }
    void SetTextureOffset(Vector2 offset) { textureOffset_ = offset; }
    Vector2 textureScale() const { return textureScale_; }
    void SetTextureScale(Vector2 scale) { textureScale_ = scale; }

    // Drawn by adding light instead of covering (glows, sparks).
    bool additive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    // A distortion sprite shapes the screen distortion instead of being drawn.
    bool distortion() const { return distortion_; }
    void SetDistortion(bool distortion) { distortion_ = distortion; }

    // The sprite's size in local units; zero without a sprite.
    Vector2 size() const { return sprite_ ? sprite_->Size() : Vector2{}; }

    void Draw(const DrawContext& context) override;

private:
    SpritePtr sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 textureOffset_{0, 0};
    Vector2 textureScale_{1, 1};
    bool additive_ = false;
    bool distortion_ = false;
    // The exact raster size of the last draw: a sprite drawn at the same size twice is at rest.
    RasterSize lastRaster_;
};

// The pixel size of vector art drawn at this many raster pixels per design pixel: the exact
// size, or with `stepped` the next size step (a quarter octave), so a sprite whose scale is
// changing reuses a few textures instead of rasterising every frame.
RasterSize SpriteRasterSize(const Sprite& sprite, float rasterScale, bool stepped);
// The texture of a sprite at that raster size (a bitmap is used as it is); vector art is
// rasterised when a frame first shows some of it.
SDL_Texture* SpriteTexture(Canvas& canvas, const Sprite& sprite, RasterSize size);

// Draws a texture on a projected quad with the given texture rectangle (bottom-left origin,
// repeating beyond 0..1), splitting the quad where the picture repeats.
void DrawTiled(Canvas& canvas, SDL_Texture* texture, const std::array<Vector2, 4>& corners, Vector2 uvMin,
               Vector2 uvMax, Color tint, BlendMode blend);

} // namespace platform
