#pragma once

#include "platform/render/Image.h"
#include "platform/render/SvgDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A picture that sprite renderers draw: vector art rasterised at the size it is drawn, or a
// decoded bitmap. Its size in world units is its pixel size / pixels per unit; its pivot is
// the centre.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static std::shared_ptr<const Sprite> FromImage(std::string name, Image image, float pixelsPerUnit = 100);
    static std::shared_ptr<const Sprite> FromSvg(std::string name, SvgDocument svg, float pixelsPerUnit = 100);

    const std::string& Name() const { return name_; }
    // Source size in pixels.
    Vector2 PixelSize() const { return pixelSize_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 Size() const { return pixelSize_ / pixelsPerUnit_; }
    bool IsVector() const { return svg_.has_value(); }
    // Unique for the life of the program, so textures can be cached by it.
    std::uint64_t Id() const { return id_; }

    // Pixels to upload for drawing at about width x height screen pixels: vector art is
    // rasterised at that size, a bitmap is returned as it is.
    Image Pixels(int width, int height) const;
    // The picture at its own pixel size, for reading its colours (mask images).
    Image Pixels() const;

private:
    Sprite(std::string name, Vector2 pixelSize, float pixelsPerUnit);

    std::string name_;
    Vector2 pixelSize_;
    float pixelsPerUnit_;
    std::uint64_t id_;
    std::optional<Image> bitmap_;
    std::optional<SvgDocument> svg_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The game's art by name: "cards/paper_default" is assets/art/cards/paper_default.svg (or a
// .png/.jpg of that name) under the game's data folder. Loaded once, kept for the run. A name
// that cannot be loaded gives null and is logged once.
class SpriteLibrary {
public:
    static SpritePtr Get(const std::string& name);
    // Forgets every loaded and missing sprite (tests, or a changed data folder).
    static void Clear();
};

} // namespace platform
