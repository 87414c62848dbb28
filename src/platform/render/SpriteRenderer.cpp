#include "platform/render/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Beyond this many repeats per axis a picture is drawn stretched instead.
constexpr int kMaxTiles = 16;
constexpr int kMaxRaster = 4096;

} // namespace

void SpriteRenderer::SetSprite(const std::string& name)
{
    sprite_ = SpriteLibrary::Get(name);
}

RasterSize SpriteRasterSize(const Sprite& sprite, float rasterScale, bool stepped)
{
    if (!sprite.IsVector()) return {};
    const Vector2 px = sprite.PixelSize() * (100.0f / sprite.PixelsPerUnit());
    const float largest = std::max(px.x, px.y);
    float scale = std::clamp(rasterScale, 1.0f / largest, kMaxRaster / largest);
    if (stepped) scale = std::exp2(std::ceil(std::log2(scale) * 4) / 4);
    return {std::clamp(static_cast<int>(std::lround(px.x * scale)), 1, kMaxRaster),
            std::clamp(static_cast<int>(std::lround(px.y * scale)), 1, kMaxRaster)};
}

SDL_Texture* SpriteTexture(Canvas& canvas, const Sprite& sprite, RasterSize size)
{
    if (!sprite.IsVector()) return canvas.Texture(sprite.Id(), 0, [&] { return sprite.Pixels(0, 0); });
    const auto variant = static_cast<std::uint64_t>(size.width) << 32 | static_cast<std::uint64_t>(size.height);
    // Rasterised only once some of it shows: much art is drawn under other art at first.
    return canvas.LazyTexture(sprite.Id(), variant, size.width, size.height, [owner = sprite.shared_from_this(), size] {
        return owner->Pixels(size.width, size.height);
    });
}

void DrawTiled(Canvas& canvas, SDL_Texture* texture, const std::array<Vector2, 4>& c, Vector2 uvMin, Vector2 uvMax,
               Color tint, BlendMode blend)
{
    const Vector2 span = uvMax - uvMin;
    if (!texture || span.x <= 0 || span.y <= 0) return;
    // A point of the quad at fractions (fx across, fy down); the projection of a rectangle
    // under an orthographic view is a parallelogram, so this is exact.
    auto at = [&](float fx, float fy) { return c[0] + (c[1] - c[0]) * fx + (c[3] - c[0]) * fy; };
    if (span.x > kMaxTiles || span.y > kMaxTiles) {
        canvas.DrawQuad(texture, c, UvRect{}, tint, blend);
        return;
    }
    // Texture space is bottom-up; canvas quads run from the top.
    const float vTop = uvMax.y, vBottom = uvMin.y;
    for (float ix = std::floor(uvMin.x); ix < uvMax.x; ++ix) {
        const float u0 = std::max(uvMin.x, ix), u1 = std::min(uvMax.x, ix + 1);
        for (float iy = std::floor(vBottom); iy < vTop; ++iy) {
            const float v0 = std::max(vBottom, iy), v1 = std::min(vTop, iy + 1);
            const float fx0 = (u0 - uvMin.x) / span.x, fx1 = (u1 - uvMin.x) / span.x;
            const float fyTop = (vTop - v1) / span.y, fyBottom = (vTop - v0) / span.y;
            canvas.DrawQuad(texture, {at(fx0, fyTop), at(fx1, fyTop), at(fx1, fyBottom), at(fx0, fyBottom)},
                            UvRect{u0 - ix, 1 - (v1 - iy), u1 - ix, 1 - (v0 - iy)}, tint, blend);
        }
    }
}

void SpriteRenderer::Draw(const DrawContext& context)
{
    if (!sprite_ || distortion_) return;
    const Matrix4x4 world = transform().localToWorldMatrix();
    const float scale = context.rasterScale() * DrawScale(world);
    // At rest (or first seen) the picture is rasterised at exactly its drawn size; while its
    // size changes, at size steps.
    const RasterSize exact = SpriteRasterSize(*sprite_, scale, false);
    const bool resting = lastRaster_ == RasterSize{} || exact == lastRaster_;
    lastRaster_ = exact;
    SDL_Texture* texture = SpriteTexture(context.canvas(), *sprite_,
                                         resting ? exact : SpriteRasterSize(*sprite_, scale, true));
    const Vector2 half = sprite_->Size() * 0.5f;
    auto corners = context.Project(world, -half, half);
    if (flipX_) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (flipY_) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    DrawTiled(context.canvas(), texture, corners, textureOffset_, textureOffset_ + textureScale_, color(),
              additive_ ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace platform
