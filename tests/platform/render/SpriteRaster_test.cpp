#include "platform/render/SvgDocument.h"

#include "platform/render/RenderFixture.h"

#include <cstring>

using namespace platform;

namespace {

// 100 x 100 px: red on the left half, blue on the right.
SpritePtr Halves()
{
    static const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/></svg>)";
    auto doc = SvgDocument::Parse({reinterpret_cast<const std::uint8_t*>(svg), std::strlen(svg)});
    return Sprite::FromSvg("halves", std::move(*doc));
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

} // namespace

// Vector art at rest is rasterised at the pixel size it is drawn at and copied, so the edge
// between the halves stays one sharp pixel step at any scale (where it falls on a whole pixel)
// and after the canvas is resized.
TEST_F(RenderTest, VectorArtAtRestIsDrawnAtItsExactPixelSize)
{
    auto* halves = GameObject::Create("halves")->AddComponent<SpriteRenderer>(Halves());
    const Color background = Draw().GetPixel(0, 0);
    struct Case {
        int canvasHeight;
        float scale;
    };
    for (const Case c : {Case{1080, 1}, Case{1080, 1.36f}, Case{540, 1}, Case{720, 1.5f}}) {
        canvas->Resize(c.canvasHeight * 16 / 9, c.canvasHeight);
        halves->transform().SetLocalScale({c.scale, c.scale, 1});
        Draw(); // the first frame at a new size; the second is the one kept at rest
        const Image picture = Draw();
        const float side = 100 * c.scale * static_cast<float>(c.canvasHeight) / 1080;
        const int left = static_cast<int>(std::lround(static_cast<float>(picture.Width()) / 2 - side / 2));
        const int middle = left + static_cast<int>(std::lround(side / 2));
        const int y = picture.Height() / 2;
        SCOPED_TRACE(testing::Message() << c.canvasHeight << "p at scale " << c.scale);
        EXPECT_EQ(picture.GetPixel(left - 1, y), background);
        EXPECT_EQ(picture.GetPixel(left, y), kRed);
        EXPECT_EQ(picture.GetPixel(middle - 1, y), kRed);
        EXPECT_EQ(picture.GetPixel(middle, y), kBlue);
        EXPECT_EQ(picture.GetPixel(left + static_cast<int>(std::lround(side)) - 1, y), kBlue);
        EXPECT_EQ(picture.GetPixel(left + static_cast<int>(std::lround(side)), y), background);
    }
}

// A frame like the last one is copied from a kept picture; any change, below or above
// what stays, shows in the very next frame.
TEST_F(RenderTest, AChangedSpriteOrColourShowsInTheNextFrame)
{
    auto* below = Square("below", Color::white(), 0);
    auto* above = Square("above", kRed, 1);
    above->transform().SetPosition({0.5f, 0, 0});
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(At(Draw(), -0.3f, 0), Color::white());

    below->SetColor(kBlue);
    Image picture = Draw();
    EXPECT_EQ(At(picture, -0.3f, 0), kBlue) << "the bottom layer changed under one that did not";
    EXPECT_EQ(At(picture, 0.3f, 0), kRed);

    above->SetSprite(Solid({0, 1, 0, 1}));
    EXPECT_EQ(At(Draw(), 0.3f, 0), (Color{0, 1, 0, 1}));
    above->SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(Near(At(Draw(), 0.3f, 0), {0, 0.5f, 0.5f, 1})) << "green at half alpha over blue";
    above->gameObject().SetActive(false);
    EXPECT_EQ(At(Draw(), 0.3f, 0), kBlue);
}
