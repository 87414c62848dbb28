/*
 * Checks text layout by its results: each test makes a layout from a string, a style and a raster
 * scale, then reads its bounds, line count or raster. Expected values come from the box, the font
 * size or the difference between two layouts, so no glyph widths are written down. The last test
 * covers the UTF-8 decoding on its own.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The box is centred on the origin, so its edges lie at x = -3 and 3 and at y = -1.5 and 1.5.
TextStyle Boxed(TextAlignment alignment)
{
    TextStyle style;
    style.fontSize = 40;
    style.alignment = alignment;
    style.box = {6, 3};
    return style;
}

} // namespace

TEST(TextLayout, EachAlignmentPutsTheBlockAgainstItsSideOfTheBox)
{
    struct Case {
        TextAlignment alignment;
        int column; // -1 left edge, 0 centred, 1 right edge
        int row;    // 1 top edge, 0 centred, -1 bottom edge
    };
    // None is expected to behave like UpperLeft.
    const Case cases[] = {
        {TextAlignment::UpperLeft, -1, 1},  {TextAlignment::UpperCenter, 0, 1},  {TextAlignment::UpperRight, 1, 1},
        {TextAlignment::MiddleLeft, -1, 0}, {TextAlignment::MiddleCenter, 0, 0}, {TextAlignment::MiddleRight, 1, 0},
        {TextAlignment::LowerLeft, -1, -1}, {TextAlignment::LowerCenter, 0, -1}, {TextAlignment::LowerRight, 1, -1},
        {TextAlignment::None, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const Bounds b = TextLayout::Make("Velmoria", Boxed(c.alignment), 1).LocalBounds();
        // Without this, empty bounds at the origin would pass the fully centred case.
        ASSERT_GT(b.Size().x, 1.0f);
        // Distance of the edge that should touch the box (or the centre) from where it should be.
        const float x = c.column < 0 ? b.min.x + 3 : c.column > 0 ? b.max.x - 3 : b.Center().x;
        // y grows upwards, so the top row compares the block's maximum with 1.5.
        const float y = c.row > 0 ? b.max.y - 1.5f : c.row < 0 ? b.min.y + 1.5f : b.Center().y;
        EXPECT_NEAR(x, 0, 0.01f);
        EXPECT_NEAR(y, 0, 0.01f);
    }
}

TEST(TextLayout, WordWrapKeepsLinesInsideTheBoxAndBreaksOverlongWords)
{
    TextStyle style = Boxed(TextAlignment::UpperLeft);
    style.wordWrap = true;
    const TextLayout wrapped = TextLayout::Make("Карты лежат на столе группами, одна над другой", style, 1);
    EXPECT_GT(wrapped.LineCount(), 1);
    // Lines start at the left edge, -3, so only the right edge can be overrun.
    EXPECT_LE(wrapped.LocalBounds().max.x, 3.001f);

    style.wordWrap = false;
    EXPECT_EQ(TextLayout::Make("Карты лежат на столе группами, одна над другой", style, 1).LineCount(), 1);
    // A line break in the text counts even with wrapping off.
    EXPECT_EQ(TextLayout::Make("two\nlines", style, 1).LineCount(), 2);

    style.wordWrap = true;
    // Narrower than the word, which has no space to break at, so it has to be split between
    // letters.
    style.box = {0.5f, 3};
    const TextLayout word = TextLayout::Make("Donaudampfschifffahrt", style, 1);
    EXPECT_GT(word.LineCount(), 2);
    EXPECT_LE(word.LocalBounds().Size().x, 0.5f + 0.4f) << "no line is longer than one glyph past the box";
}

TEST(TextLayout, SpacingWidensAndHeightensInHundredthsOfTheFontSize)
{
    TextStyle style;
    style.fontSize = 50;
    const Bounds plain = TextLayout::Make("ab\ncd", style, 1).LocalBounds();
    style.characterSpacing = 100; // one font size between the two letters of a line
    style.lineSpacing = 100;      // one font size more between the lines
    const Bounds spaced = TextLayout::Make("ab\ncd", style, 1).LocalBounds();
    // At font size 50, a spacing of 100 adds 50, which is 0.5 world units. Each line has one gap
    // between its letters and the block has one between its lines, so each side grows by 0.5 once;
    // spacing added after the last letter as well would show as 1.
    EXPECT_NEAR(spaced.Size().x - plain.Size().x, 0.5f, 0.02f);
    EXPECT_NEAR(spaced.Size().y - plain.Size().y, 0.5f, 0.02f);
}

TEST(TextLayout, BoundsAreInWorldUnitsWhateverTheRasterScale)
{
    TextStyle style;
    style.fontSize = 30;
    const TextLayout small = TextLayout::Make("Schließen", style, 1);
    const TextLayout large = TextLayout::Make("Schließen", style, 2.5f);
    EXPECT_NEAR(small.LocalBounds().Size().x, large.LocalBounds().Size().x, 0.05f);
    EXPECT_NEAR(small.LocalBounds().Size().y, large.LocalBounds().Size().y, 0.05f);
    // The raster follows the scale although the bounds do not; asking for more than 2 rather than
    // exactly 2.5 leaves room for whole-pixel sizes.
    EXPECT_GT(large.RasterWidth(), 2 * small.RasterWidth());
}

TEST(TextLayout, RasterHasInkForLatinAndCyrillicAndNothingForEmptyText)
{
    TextStyle style;
    style.fontSize = 24;
    for (const char* text : {"Ab", "Жы"}) {
        const Image raster = TextLayout::Make(text, style, 1).Rasterize();
        ASSERT_FALSE(raster.Empty());
        int inked = 0;
        for (int y = 0; y < raster.Height(); ++y)
            for (int x = 0; x < raster.Width(); ++x) inked += raster.GetPixel(x, y).a > 0.5f;
        EXPECT_GT(inked, 30) << text;
    }
    const TextLayout empty = TextLayout::Make("", style, 1);
    EXPECT_EQ(empty.LineCount(), 0);
    EXPECT_EQ(empty.LocalBounds(), Bounds{});
}

TEST(TextLayout, Utf8DecodingReplacesBrokenSequences)
{
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("aЖ€😀"), std::u32string(U"aЖ€😀"));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              std::u32string(U"a\uFFFDb"));
    // A lead byte cut off by the end of the text gives one replacement.
    EXPECT_EQ(DecodeUtf8("a\xd0"), std::u32string(U"a\uFFFD"));
    // 0xE2 needs continuation bytes, but 0x28 is a plain parenthesis: the lead is replaced, the
    // parenthesis is kept, and the stray 0xA1 is replaced too.
    EXPECT_EQ(DecodeUtf8("\xe2\x28\xa1"), std::u32string(U"\uFFFD(\uFFFD"));
}
