/*
 * Checks rasterising SVG text at chosen pixel sizes and finding sprites by name on disk. The
 * document tests mostly parse strings in memory, while the library tests read small files that a
 * fixture writes to a temporary folder. The game data folder and the sprite cache are static
 * state, so the fixture sets both up before each test and resets them afterwards.
 */
#include "platform/render/Sprite.h"
#include "platform/render/SvgDocument.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace platform;

namespace {

// Left half red, right half half-transparent blue, 200 x 100 px.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#ff0000"/>)"
    R"(<rect x="100" y="0" width="100" height="100" fill="#0000ff" fill-opacity="0.5"/></svg>)";

// Views the characters without copying them, so the text must outlive the span; the literals used
// here do.
std::span<const std::uint8_t> Bytes(std::string_view s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

TEST(SvgDocument, RasterisesAtAnySizeWithStraightAlpha)
{
    auto svg = SvgDocument::Parse(Bytes(kHalves));
    ASSERT_TRUE(svg.Ok()) << svg.ErrorMessage();
    EXPECT_EQ(svg->Size(), (Vector2{200, 100}));
    for (int scale : {1, 3}) {
        const Image image = svg->Rasterize(40 * scale, 20 * scale);
        ASSERT_EQ(image.Width(), 40 * scale);
        // At scale 1 the picture is 40 pixels wide with the halves meeting at x = 20, so 5 is red
        // and 35 is blue.
        EXPECT_EQ(image.GetPixel(5 * scale, 10 * scale), (Color{1, 0, 0, 1}));
        const Color blue = image.GetPixel(35 * scale, 10 * scale);
        // Straight alpha keeps blue at 1 beside an alpha of 0.5; premultiplied pixels would read
        // 0.5 in both.
        EXPECT_NEAR(blue.b, 1, 0.01f);
        EXPECT_NEAR(blue.a, 0.5f, 0.01f);
    }
}

TEST(SvgDocument, BrokenOrSizelessPicturesAreErrors)
{
    EXPECT_FALSE(SvgDocument::Parse(Bytes("<svg")).Ok());
    // Well-formed, but with no width, height or view box to take a size from.
    EXPECT_FALSE(SvgDocument::Parse(Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)")).Ok());
    EXPECT_FALSE(SvgDocument::Load("/nonexistent/card.svg").Ok());
    auto svg = SvgDocument::Parse(Bytes(kHalves));
    EXPECT_TRUE(svg->Rasterize(1 << 20, 1 << 20).Empty()) << "far too large: empty, not a crash";
}

class SpriteLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One folder a process: ctest runs the tests of this program side by side.
        root = std::filesystem::path(testing::TempDir()) / ("sprite_library-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "art" / "cards");
        std::ofstream(root / "art" / "cards" / "halves.svg") << kHalves;
        std::ofstream(root / "art" / "broken.svg") << "<svg";
        Paths::SetGameDataFolder(root);
        SpriteLibrary::Clear();
    }
    void TearDown() override
    {
        SpriteLibrary::Clear();
        Paths::SetGameDataFolder({});
    }
    std::filesystem::path root;
};

TEST_F(SpriteLibraryTest, NamesArePathsBelowTheArtFolderSizedAtAHundredPixelsAUnit)
{
    SpritePtr sprite = SpriteLibrary::Get("cards/halves");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->IsVector());
    // 200 x 100 pixels at a hundred a unit make 2 x 1 units.
    EXPECT_EQ(sprite->Size(), (Vector2{2, 1}));
    EXPECT_EQ(SpriteLibrary::Get("cards/halves"), sprite) << "loaded once";
    const Image mask = sprite->Pixels(); // read at its own size, as mask images are
    ASSERT_EQ(mask.Width(), 200);
    EXPECT_EQ(mask.GetPixel(50, 50), (Color{1, 0, 0, 1}));
}

TEST_F(SpriteLibraryTest, MissingBrokenAndEscapingNamesGiveNullAndAreLoggedOnce)
{
    Log::Capture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SpriteLibrary::Get("cards/none"));
        EXPECT_FALSE(SpriteLibrary::Get("broken"));
        // This path leads back to a file that exists, so only the rule on names can refuse it.
        EXPECT_FALSE(SpriteLibrary::Get("../art/cards/halves"));
        EXPECT_FALSE(SpriteLibrary::Get("/etc/passwd"));
    }
    // Twelve failed lookups of four different names leave one line a name.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("cards/none"));
}
