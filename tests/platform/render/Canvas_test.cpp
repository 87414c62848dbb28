/*
 * Tests drawing on offscreen canvases by reading pixels back: tinted quads, the two blend modes,
 * the texture cache and the width cap. Each test makes its own canvas, so no cached texture
 * carries over. Textures are asked for by owner id and a number, with a callback that paints the
 * picture when the canvas has none remembered.
 */
#include "platform/render/Canvas.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Image Solid(int w, int h, Color c)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, c);
    return image;
}

} // namespace

TEST(Canvas, OffscreenDrawsTintedQuadsOfAnyShape)
{
    auto canvas = Canvas::Offscreen(100, 60);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Width(), 100);
    EXPECT_EQ(canvas->Height(), 60);
    canvas->Clear({0, 0, 0, 1});
    // On a white texture the tint alone decides the colour drawn.
    SDL_Texture* white = canvas->Texture(Canvas::NewOwnerId(), 0, [] { return Solid(8, 8, Color::white()); });
    ASSERT_TRUE(white);
    // A quad narrowed to the middle third, as a card half-way through a turn.
    canvas->DrawQuad(white, {Vector2{40, 10}, {60, 10}, {60, 50}, {40, 50}}, {}, {1, 0, 0, 1}, BlendMode::Alpha);
    // Corners given mirrored (seen from behind) still draw.
    canvas->DrawQuad(white, {Vector2{30, 10}, {10, 10}, {10, 50}, {30, 50}}, {}, {0, 1, 0, 1}, BlendMode::Alpha);
    const Image picture = canvas->ReadPixels();
    // x = 50 lies in the first quad (40..60), 20 in the mirrored one (10..30) and 80 in neither.
    EXPECT_EQ(picture.GetPixel(50, 30), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture.GetPixel(20, 30), (Color{0, 1, 0, 1}));
    EXPECT_EQ(picture.GetPixel(80, 30), (Color{0, 0, 0, 1}));
}

TEST(Canvas, AdditiveBlendingAddsAndAlphaBlendingMixes)
{
    auto canvas = Canvas::Offscreen(20, 10);
    canvas->Clear({0.2f, 0.2f, 0.2f, 1});
    const std::array<Vector2, 4> left{Vector2{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::array<Vector2, 4> right{Vector2{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    // Additive on the left gives 0.2 + 0.4 = 0.6. Alpha on the right gives 1 x 0.5 + 0.2 x 0.5 =
    // 0.6, so both halves end equal by different sums.
    canvas->FillQuad(left, {0.4f, 0.4f, 0.4f, 1}, BlendMode::Additive);
    canvas->FillQuad(right, {1, 1, 1, 0.5f}, BlendMode::Alpha);
    const Image picture = canvas->ReadPixels();
    EXPECT_NEAR(picture.GetPixel(5, 5).r, 0.6f, 0.01f);
    EXPECT_NEAR(picture.GetPixel(15, 5).r, 0.6f, 0.01f);
}

TEST(Canvas, TexturesAreMadeOnceAndDroppedWhenUnused)
{
    auto canvas = Canvas::Offscreen(10, 10);
    const auto owner = Canvas::NewOwnerId();
    int made = 0;
    auto make = [&] {
        ++made;
        return Solid(4, 4, Color::white());
    };
    SDL_Texture* first = canvas->Texture(owner, 1, make);
    // The same owner and number must give the same texture back without calling make.
    EXPECT_EQ(canvas->Texture(owner, 1, make), first);
    EXPECT_EQ(made, 1);
    canvas->Texture(owner, 2, make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(canvas->Texture(
                  owner, 3,
                  [&] {
        ++made;
        return Image();
                  }),
              nullptr)
        << "an empty picture makes no texture";
    EXPECT_EQ(canvas->Texture(
                  owner, 3,
                  [&] {
        ++made;
        return Image();
                  }),
              nullptr);
    EXPECT_EQ(made, 3) << "and is not tried again while remembered";

    // Only number 1 is asked for in these frames, so number 2 goes unused long enough to be
    // dropped. The count of 3 at the end shows that number 1 was never painted again.
    for (int frame = 0; frame < 200; ++frame) {
        canvas->Texture(owner, 1, make); // still in use
        canvas->EndFrame();
    }
    EXPECT_EQ(canvas->CachedTextures(), 1u);
    EXPECT_EQ(made, 3);
}

// A capped canvas draws a smaller picture in the output's shape and shows it scaled up.
TEST(Canvas, CappedWidthDrawsSmallerAndShowsItScaledUp)
{
    auto canvas = Canvas::Offscreen(100, 60);
    ASSERT_TRUE(canvas);
    // The height follows the output's shape: 60 x 50 / 100 = 30.
    canvas->CapWidth(50);
    EXPECT_EQ(canvas->Width(), 50);
    EXPECT_EQ(canvas->Height(), 30);
    canvas->Clear({0, 0, 0, 1});
    SDL_Texture* white = canvas->Texture(Canvas::NewOwnerId(), 0, [] { return Solid(8, 8, Color::white()); });
    ASSERT_TRUE(white);
    // The drawing's left half.
    canvas->DrawQuad(white, {Vector2{0, 0}, {25, 0}, {25, 30}, {0, 30}}, {}, {1, 0, 0, 1}, BlendMode::Alpha);
    const Image drawn = canvas->ReadPixels();
    EXPECT_EQ(drawn.Width(), 50);
    // Quad corners are given in the capped picture's pixels, so 25 is the middle of 50: x = 10 is
    // inside the quad and 40 is outside.
    EXPECT_EQ(drawn.GetPixel(10, 15), (Color{1, 0, 0, 1}));
    EXPECT_EQ(drawn.GetPixel(40, 15), (Color{0, 0, 0, 1}));
    // Once shown (scaled onto the output) the drawing still reads back as it was drawn.
    canvas->Present();
    const Image shown = canvas->ReadPixels();
    EXPECT_EQ(shown.Width(), 50);
    EXPECT_EQ(shown.GetPixel(10, 15), (Color{1, 0, 0, 1}));
    // No cap: the output's own size again.
    canvas->CapWidth(0);
    // The cap is not permanent: 0 lifts it without making a new canvas.
    EXPECT_EQ(canvas->Width(), 100);
}
