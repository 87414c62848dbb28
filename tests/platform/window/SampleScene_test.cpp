/*
 * Draws the sample scene offscreen and compares chosen pixels with the colours its layout should
 * give, then checks that Escape ends its loop. Positions come mostly from the scene's own
 * constants in world units, and At turns them into pixels. Sprites are judged by single pixels,
 * text by the number of light samples in a box, which does not depend on exact glyph shapes.
 */
#include "platform/window/SampleScene.h"

#include "platform/host/Application.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/window/OffscreenBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The world origin is the middle of the picture, one unit is 100 pixels, and y is turned over
// because rows count downwards. {-9.5, 5.3} becomes 960 - 950 = 10 and 540 - 530 = 10, near the
// top left corner.
Color At(const Image& image, Vector2 world)
{
    return image.GetPixel(static_cast<int>(kWidth / 2 + world.x * 100), static_cast<int>(kHeight / 2 - world.y * 100));
}

// Compares red, green and blue one by one; alpha is left out.
bool Near(Color a, Color b, float tolerance = 0.03f)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of a world box that are much lighter than the table: the ink of text.
int Light(const Image& image, Vector2 centre, Vector2 size)
{
    int n = 0;
    // A step of 0.01 units is one pixel, so the result is close to a count of pixels.
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 0.01f)
        for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += 0.01f) {
            const Color c = At(image, {x, y});
            // The comparison adds 1 when it holds and 0 otherwise.
            n += c.r + c.g + c.b > 2.0f;
        }
    return n;
}

} // namespace

TEST(SampleScene, ScreenshotShowsSortedTurnedTintedSpritesAndTextInThreeLanguages)
{
    // Opened before the scene is built, so messages from both building and drawing count in the
    // empty-log check at the end.
    Log::Capture log;
    Runtime runtime;
    runtime.RegisterScene(SampleScene::kName, SampleScene::Build);
    ASSERT_TRUE(runtime.LoadScene(SampleScene::kName));
    OffscreenBackend offscreen(kWidth, kHeight);
    offscreen.QuitAfter(20);
    // Run returns the number of frames it ran, here ended by the backend's own limit.
    EXPECT_EQ(Host(runtime, offscreen).Run(), 20);
    const Image shot = offscreen.Capture();
    ASSERT_EQ(shot.Width(), kWidth);
    const auto file = std::filesystem::path(testing::TempDir()) / "sample-offscreen.png";
    ASSERT_TRUE(shot.SavePng(file).Ok());
    RecordProperty("screenshot", file.string());

    const Color table = SampleScene::kBackground;
    EXPECT_TRUE(Near(At(shot, {-9.5f, 5.3f}), table));
    EXPECT_TRUE(Near(At(shot, SampleScene::kOrderOverlap), {0.1f, 0.3f, 1})) << "blue, by order, above red";
    EXPECT_TRUE(Near(At(shot, SampleScene::kGroupOverlap), {0.1f, 0.9f, 0.2f})) << "the group above magenta";
    // Yellow at half strength over the table: each channel lies midway between the two colours.
    EXPECT_TRUE(Near(At(shot, SampleScene::kTinted), Color::Lerp(table, {1, 1, 0, 1}, 0.5f)));
    // 20 pixels from the centre is still on the sprite, and 30 pixels is already table.
    EXPECT_TRUE(Near(At(shot, SampleScene::kTurnedCentre + Vector2{0.2f, 0}), Color::white()));
    EXPECT_TRUE(Near(At(shot, SampleScene::kTurnedCentre + Vector2{0.3f, 0}), table)) << "narrowed by the turn";

    // The cards come from the art folder: the face-up card's paper is light, the back dark blue.
    const Color paper = At(shot, {-6.5f, 0.0f});
    EXPECT_GT(paper.r + paper.g + paper.b, 2.4f);
    const Color back = At(shot, {3.5f, 0.3f});
    EXPECT_GT(back.b, back.r);

    // The box holds about 600 * 140 = 84000 samples, so this asks for a little under 4% of them to
    // be light.
    EXPECT_GT(Light(shot, SampleScene::kTitleCentre, {6, 1.4f}), 3000);
    for (const Vector2 line : SampleScene::kLineCentres)
        EXPECT_GT(Light(shot, line, SampleScene::kLineBox), 800) << line.x;
    EXPECT_EQ(log.Lines().size(), 0u) << "every sprite of the scene was found";
}

TEST(SampleScene, EscapeQuits)
{
    Runtime runtime;
    runtime.RegisterScene(SampleScene::kName, SampleScene::Build);
    runtime.LoadScene(SampleScene::kName);
    HeadlessBackend headless;
    // The key arrives in frame 3, and Run must end there instead of using up its limit of 100.
    headless.At(3, InputEvent::KeyDown(Key::Escape));
    EXPECT_EQ(Host(runtime, headless).Run(100), 3);
    EXPECT_TRUE(Application::quitRequested());
    // The request is kept outside the host and the runtime, so it would still be set for the next
    // test.
    Application::ResetQuit();
}
