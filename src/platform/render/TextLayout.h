#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where a text block sits in its box: rows top, middle, bottom by columns left, centre, right.
// None leaves the text unaligned: lines start at the box's left edge, the first line at its top.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    None,
};

// How a label lays out its text. Sizes are in design pixels (100 to a world unit); character
// and line spacing are in hundredths of the font size, added to the font's own advance and
// line height.
struct TextStyle {
    float fontSize = 12;
    float characterSpacing = 0;
    float lineSpacing = 0;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wordWrap = false;
    // The label's box in world units, centred on the label; zero means no box (the text is
    // aligned about the label's origin and never wraps).
    Vector2 box{0, 0};

    bool operator==(const TextStyle&) const = default;
};

// Axis-aligned rectangle in world units, y up.
struct Bounds {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
};

// A laid-out text at one raster scale: glyph pen positions in raster pixels (x right, y down
// from the top of the first line), plus the block's place in the label's local space.
class TextLayout {
public:
    struct Glyph {
        char32_t code;
        float x;   // pen position in raster pixels
        float top; // top of the glyph's line in raster pixels
    };

    // pixelScale: raster pixels per design pixel (window height / 1080 x the label's scale).
    static TextLayout Make(std::string_view utf8, const TextStyle& style, float pixelScale);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    // The raster's size in pixels, and where its top-left lies in the label's local space.
    int RasterWidth() const { return rasterWidth_; }
    int RasterHeight() const { return rasterHeight_; }
    Vector2 RasterOrigin() const { return origin_; }
    float UnitsPerPixel() const { return unitsPerPixel_; }
    // The rendered block in the label's local space (world units before the label's scale).
    const Bounds& LocalBounds() const { return bounds_; }
    int LineCount() const { return lineCount_; }

    // White glyphs on transparent, alpha from coverage: the label's colour tints it.
    Image Rasterize() const;

private:
    std::vector<Glyph> glyphs_;
    int fontPixels_ = 0;
    int rasterWidth_ = 0;
    int rasterHeight_ = 0;
    int lineCount_ = 0;
    Vector2 origin_{0, 0};
    float unitsPerPixel_ = 0.01f;
    Bounds bounds_;
};

// Code points of a UTF-8 string; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace platform
