/*
 * Turns UTF-8 text into placed glyphs, and those into a white image whose alpha is the glyph
 * coverage. Make decodes the text, splits it at newlines, wraps the paragraphs, aligns the block
 * in its box and records a pen position for each character that is not a space. Measuring and
 * placing add up the same advances, kerning and spacing, so they must change together. Raster
 * positions run y down from the image's top-left corner, while origin and bounds are in world
 * units with y up. Rasterize works from what Make stored and fetches the font again by its pixel
 * size.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

// The lead byte tells how many continuation bytes follow, and each of those adds six bits: C3 A9
// starts as 3, then (3 << 6) | 0x29 gives U+00E9.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Tested before the continuation bytes are read, so the loop below stays inside the text.
        if (i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD'); // cut off inside a sequence
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so a good character after it survives: C3 41 gives
            // U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

// The text may still end in spaces, but the width leaves them out.
struct Line {
    std::u32string text;
    float width = 0;
};

// Measures in raster pixels; spacing is added between neighbouring characters, not after the last.
struct Measurer {
    TTF_Font* font;
    float spacing;

    float Advance(char32_t c) const
    {
        int minx, maxx, miny, maxy, advance = 0;
        // A glyph without metrics takes no room rather than failing the layout.
        if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
        return static_cast<float>(advance);
    }
    float Kerning(char32_t a, char32_t b) const
    {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, a, b));
    }
    // Width of a line without its trailing spaces.
    float Width(const std::u32string& s) const
    {
        size_t end = s.size();
        while (end > 0 && s[end - 1] == U' ') --end;
        float w = 0;
        for (size_t i = 0; i < end; ++i) {
            if (i > 0) w += Kerning(s[i - 1], s[i]) + spacing;
            w += Advance(s[i]);
        }
        return w;
    }
};

// Greedy wrapping: break at the last space that keeps the line inside the width, or inside a
// word that is wider than the box on its own.
void WrapParagraph(const std::u32string& paragraph, const Measurer& m, float maxWidth, std::vector<Line>& lines)
{
    if (maxWidth <= 0) {
        lines.push_back({paragraph, m.Width(paragraph)});
        return;
    }
    std::u32string current;
    size_t lastSpace = std::u32string::npos;
    for (char32_t c : paragraph) {
        current.push_back(c);
        // A space never forces a break, since trailing spaces have no width; it only marks where
        // one may happen.
        if (c == U' ') {
            lastSpace = current.size() - 1;
            continue;
        }
        // A lone character stays even when it is wider than the box; breaking there would emit an
        // empty line.
        if (m.Width(current) <= maxWidth || current.size() == 1) continue;
        // With 10-pixel characters and a width of 50, "aaa bbb" overflows at the second b: "aaa"
        // becomes a line, the space is dropped and "bb" carries on.
        if (lastSpace != std::u32string::npos) {
            std::u32string rest = current.substr(lastSpace + 1);
            current.resize(lastSpace);
            lines.push_back({current, m.Width(current)});
            current = std::move(rest);
        } else {
            current.pop_back();
            lines.push_back({current, m.Width(current)});
            current = std::u32string(1, c);
        }
        // The index pointed into the old line, so it has to be found afresh in the new one.
        lastSpace = std::u32string::npos;
        for (size_t i = 0; i < current.size(); ++i)
            if (current[i] == U' ') lastSpace = i;
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    lines.push_back({current, m.Width(current)});
}

// Relies on the enum's order, three columns to a row: MiddleRight is 5, so column 5 % 3 = 2 and
// row 5 / 3 = 1.
int Column(TextAlignment a)
{
    return a == TextAlignment::None ? 0 : static_cast<int>(a) % 3;
}

int Row(TextAlignment a)
{
    return a == TextAlignment::None ? 0 : static_cast<int>(a) / 3;
}

} // namespace

TextLayout TextLayout::Make(std::string_view utf8, const TextStyle& style, float pixelScale)
{
    TextLayout layout;
    const float size = style.fontSize * pixelScale;
    // Written as a negation so that a NaN size is refused too; the layout returned has no glyphs
    // and a raster of zero size.
    if (!(size >= 0.5f) || utf8.empty()) return layout;
    layout.fontPixels_ = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* font = Fonts::At(layout.fontPixels_);
    if (!font) return layout;

    const Measurer m{font, style.characterSpacing * size / 100.0f};
    const float pxPerUnit = 100.0f * pixelScale;
    const float wrapWidth = style.wordWrap ? style.box.x * pxPerUnit : 0;

    std::vector<Line> lines;
    const std::u32string text = DecodeUtf8(utf8);
    size_t start = 0;
    while (true) {
        const size_t nl = text.find(U'\n', start);
        WrapParagraph(text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start), m, wrapWidth,
                      lines);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }

    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) + style.lineSpacing * size / 100.0f;
    const float fontHeight = static_cast<float>(TTF_FontHeight(font));
    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    // The loop above adds at least one line, so size() - 1 cannot wrap round. Three lines with a
    // line height of 20 and a font height of 18 make 58.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + fontHeight;

    const int column = Column(style.alignment);
    const int row = Row(style.alignment);
    const float boxW = style.box.x * pxPerUnit;
    const float boxH = style.box.y * pxPerUnit;
    // Block edges in local pixels, y up.
    const float blockLeft = column == 0 ? -boxW / 2 : column == 1 ? -blockWidth / 2 : boxW / 2 - blockWidth;
    // With a box 100 high and a block of 58, the top lies at 50, 29 or 8 for the three rows; the
    // last puts the block's bottom on the box's edge at -50.
    const float blockTop = row == 0 ? boxH / 2 : row == 1 ? blockHeight / 2 : -boxH / 2 + blockHeight;

    // Room for glyphs that reach past their advance (italic-like overhangs, accents).
    const int pad = static_cast<int>(std::ceil(size * 0.15f)) + 1;
    layout.rasterWidth_ = static_cast<int>(std::ceil(blockWidth)) + 2 * pad;
    layout.rasterHeight_ = static_cast<int>(std::ceil(blockHeight)) + 2 * pad;
    layout.lineCount_ = static_cast<int>(lines.size());
    // The origin moves out by the padding, so the text itself stays where the alignment put it.
    layout.origin_ = Vector2{(blockLeft - static_cast<float>(pad)) / pxPerUnit,
                             (blockTop + static_cast<float>(pad)) / pxPerUnit};
    layout.unitsPerPixel_ = 1.0f / pxPerUnit;

    bool any = false;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Shifts the line inside the block: a line of 60 in a block of 100 starts at 20 when
        // centred and at 40 when right-aligned.
        const float offset = column == 0 ? 0 : column == 1 ? (blockWidth - line.width) / 2 : blockWidth - line.width;
        const float top = static_cast<float>(pad) + lineHeight * static_cast<float>(li);
        float pen = static_cast<float>(pad) + offset;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const char32_t c = line.text[i];
            if (i > 0) pen += m.Kerning(line.text[i - 1], c) + m.spacing;
            // Spaces move the pen but leave nothing to draw.
            if (c != U' ') layout.glyphs_.push_back({c, pen, top});
            pen += m.Advance(c);
        }
        // A line without width still takes its height in the block but does not widen the bounds.
        if (line.width <= 0) continue;
        const float left = blockLeft + offset;
        const float lineTop = blockTop - lineHeight * static_cast<float>(li);
        const Bounds b{{left / pxPerUnit, (lineTop - fontHeight) / pxPerUnit},
                       {(left + line.width) / pxPerUnit, lineTop / pxPerUnit}};
        // The first line replaces the default rectangle; merging with it would stretch the bounds
        // to the label's origin.
        if (!any) {
            layout.bounds_ = b;
            any = true;
        } else {
            layout.bounds_.min = {std::min(layout.bounds_.min.x, b.min.x), std::min(layout.bounds_.min.y, b.min.y)};
            layout.bounds_.max = {std::max(layout.bounds_.max.x, b.max.x), std::max(layout.bounds_.max.y, b.max.y)};
        }
    }
    return layout;
}

Image TextLayout::Rasterize() const
{
    Image image(rasterWidth_, rasterHeight_);
    TTF_Font* font = glyphs_.empty() ? nullptr : Fonts::At(fontPixels_);
    if (!font) return image;
    for (const Glyph& g : glyphs_) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, g.code, SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        // In this format the bytes run R, G, B, A, which puts the coverage read below at offset 3.
        SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!glyph) continue;
        int minx = 0, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(font, g.code, &minx, &maxx, &miny, &maxy, &advance);
        // A glyph reaching left of its pen starts earlier: a pen at 12.6 rounds to 13, and a minx
        // of -2 gives column 11.
        const int x0 = static_cast<int>(std::lround(g.x)) + std::min(0, minx);
        const int y0 = static_cast<int>(std::lround(g.top));
        SDL_LockSurface(glyph);
        for (int y = 0; y < glyph->h; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= rasterHeight_) continue;
            const auto* src = static_cast<const std::uint8_t*>(glyph->pixels) +
                              static_cast<size_t>(y) * static_cast<size_t>(glyph->pitch);
            std::uint8_t* dst = image.Row(ty);
            for (int x = 0; x < glyph->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= rasterWidth_) continue;
                std::uint8_t* p = dst + static_cast<size_t>(tx) * 4;
                p[0] = p[1] = p[2] = 255;
                // Where glyph boxes overlap the stronger coverage wins, so a clear corner of one
                // does not erase its neighbour.
                p[3] = std::max(p[3], src[static_cast<size_t>(x) * 4 + 3]);
            }
        }
        SDL_UnlockSurface(glyph);
        SDL_FreeSurface(glyph);
    }
    return image;
}

} // namespace platform
