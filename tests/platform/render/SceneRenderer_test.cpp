/*
 * Tests the scene renderer from draw order to final pixels: sorting groups, transforms, cropping,
 * blending, covered art, cameras, labels and distortion sprites. A test builds its scene through
 * RenderTest, draws it, and checks either the names in drawing order or colours at world points.
 * Tests that resize the canvas read pixels directly, since At assumes the starting size. Several
 * draw more than once, because a later frame must show every change made since the one before.
 */
#include "platform/io/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PointLight.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/TextLabel.h"

#include "platform/render/RenderFixture.h"

#include <cstring>

using namespace platform;

namespace {

// Returns the component, so a test can hang children on its transform and change the group's
// settings later.
SortingGroup* Group(const char* name, int order, Transform* parent = nullptr)
{
    auto* g = GameObject::Create(name, parent)->AddComponent<SortingGroup>();
    g->SetSortingOrder(order);
    return g;
}

} // namespace

TEST_F(RenderTest, OrderBeatsHierarchyAndHierarchyBreaksTies)
{
    Square("b2", Color::white(), 2);
    Square("a1", Color::white(), 1);
    Square("c1", Color::white(), 1);
    Square("d-5", Color::white(), -5);
    // Names come back to front. The two squares of order 1 keep the order in which they were
    // created.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"d-5", "a1", "c1", "b2"}));
}

TEST_F(RenderTest, ASortingGroupIsOneLayerThatNeverMixesWithOthers)
{
    auto* low = Group("low", 3);
    auto* high = Group("high", 3); // same order: hierarchy puts it above "low" as a whole
    Square("high_back", Color::white(), -100, &high->transform());
    Square("low_front", Color::white(), 100, &low->transform());
    Square("low_back", Color::white(), -100, &low->transform());
    Square("loose_2", Color::white(), 2);
    Square("loose_4", Color::white(), 4);
    // A group inside a group sorts among its parent's renderers at its own order.
    auto* inner = Group("inner", 0, &high->transform());
    Square("inner_top", Color::white(), 1000, &inner->transform());
    Square("high_front", Color::white(), 1, &high->transform());
    // At the top level the orders are 2, 3, 3 and 4, so each group's squares stay together between
    // the loose ones. Orders of 100 and -100 count only within their own group. Inside high the
    // places are -100, 0 and 1: inner_top's 1000 matters only within inner, which itself sits at
    // 0.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"loose_2", "low_back", "low_front", "high_back", "inner_top",
                                                      "high_front", "loose_4"}));

    inner->SetEnabled(false); // a switched-off group no longer holds its renderers together
    // Without its group, inner_top sorts directly in high by its own 1000 and so moves above
    // high_front at 1.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"loose_2", "low_back", "low_front", "high_back", "high_front",
                                                      "inner_top", "loose_4"}));

    // One that sorts at the root leaves its parent's layer for its own place among the others.
    inner->SetEnabled(true);
    inner->SetSortAtRoot(true);
    // At the root, -1 is compared with the loose squares and the other groups, which puts
    // inner_top below loose_2 at 2.
    inner->SetSortingOrder(-1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"inner_top", "loose_2", "low_back", "low_front", "high_back",
                                                      "high_front", "loose_4"}));
}

TEST_F(RenderTest, PickingSeesTheSameGroupAndOrder)
{
    auto* card = Group("card", 7);
    auto* face = Square("face", Color::white(), 2, &card->transform());
    auto* loose = Square("loose", Color::white(), 5);
    EXPECT_EQ(DrawOrdering::Of(card->gameObject()).group, 7);
    // Objects in a group report the group's order here, and a loose object reports its own. That
    // puts both on one scale, so 7 against 5 decides before the order within the group is looked
    // at.
    EXPECT_EQ(DrawOrdering::Of(face->gameObject()).group, 7);
    EXPECT_EQ(DrawOrdering::Of(face->gameObject()).order, 2);
    EXPECT_EQ(DrawOrdering::Of(loose->gameObject()).group, 5);
    // Face wins although its own order of 2 is below loose's 5, because the group value is
    // compared first.
    EXPECT_TRUE(DrawOrdering::DrawnAbove(face->gameObject(), DrawOrdering::Of(face->gameObject()), loose->gameObject(),
                                         DrawOrdering::Of(loose->gameObject())));
}

TEST_F(RenderTest, InactiveObjectsAndDisabledRenderersAreNotDrawn)
{
    Square("shown", Color::white());
    Square("off", Color::white())->SetEnabled(false);
    auto* parent = GameObject::Create("hidden parent");
    Square("child", Color::white(), 0, &parent->transform());
    // The child stays active itself; its parent alone takes it out of the picture.
    parent->SetActive(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderTest, SpritesDrawWithTheirFullTransformAndFromBehind)
{
    // The colour left where nothing is drawn. Other tests repeat the same numbers, so a change to
    // the renderer's background has to be made in each of them.
    const Color bg{0.05f, 0.06f, 0.09f, 1};
    Square("plain", {1, 0, 0, 1})->transform().SetPosition({-4, 0, 0});
    auto* turned = Square("turned", {0, 1, 0, 1});
    // The cosine of 60 degrees is 0.5, so the square reaches only 0.25 to each side: 0.2 is inside
    // and 0.3 is outside.
    turned->transform().SetEulerAngles({0, 60, 0}); // half as wide
    auto* behind = Square("behind", {0, 0, 1, 1});
    behind->transform().SetPosition({4, 0, 0});
    behind->transform().SetEulerAngles({0, 180, 0});
    auto* big = Square("big", {1, 1, 0, 1});
    big->transform().SetPosition({-4, 3, 0});
    // Two units wide and half a unit high around (-4, 3) covers x -5..-3 and y 2.75..3.25. So
    // (-4.9, 3) is inside and (-4, 3.3) just above.
    big->transform().SetLocalScale({2, 0.5f, 1});
    const Image image = Draw();

    EXPECT_TRUE(Near(At(image, -4.45f, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(image, 0.2f, 0), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(image, 0.3f, 0), bg)) << "the turned square narrowed to half its width";
    EXPECT_TRUE(Near(At(image, 4.4f, 0.4f), {0, 0, 1, 1})) << "a quad seen from behind is drawn";
    EXPECT_TRUE(Near(At(image, -4.9f, 3), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(At(image, -4, 3.3f), bg));
}

TEST_F(RenderTest, TextureOffsetAndScalePickThePartShownAndRepeat)
{
    // Left half red, right half blue; a crop to the right half shows only blue.
    Image halves(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) halves.SetPixel(x, y, x < 50 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    auto* cropped = GameObject::Create("cropped")->AddComponent<SpriteRenderer>(Sprite::FromImage("halves", halves));
    cropped->transform().SetPosition({-3, 0, 0});
    // Scale 0.5 with offset 0.5 makes u run 0.5..1, the blue half, stretched over the whole
    // square. Both probes, near the left and right edges, must therefore be blue.
    cropped->SetTextureScale({0.5f, 1});
    cropped->SetTextureOffset({0.5f, 0});
    // Scrolled by a quarter and a whole repeat: the picture wraps around.
    auto* scrolled = GameObject::Create("scrolled")->AddComponent<SpriteRenderer>(Sprite::FromImage("halves", halves));
    scrolled->transform().SetPosition({3, 0, 0});
    scrolled->SetTextureOffset({1.25f, 0});
    const Image image = Draw();

    EXPECT_TRUE(Near(At(image, -3.4f, 0), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(image, -2.6f, 0), {0, 0, 1, 1}));
    // Offset 0.25: u runs 0.25..1.25, so red, then blue, then red again at the right edge.
    EXPECT_TRUE(Near(At(image, 2.6f, 0), {1, 0, 0, 1}));
    // The square starts at x = 2.5, so u is x - 2.5 + 0.25 after dropping the whole repeat. That
    // gives 0.35 at 2.6, 0.75 at 3.0 and 1.15 at 3.4, which wraps to 0.15.
    EXPECT_TRUE(Near(At(image, 3.0f, 0), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(image, 3.4f, 0), {1, 0, 0, 1}));
}

TEST_F(RenderTest, TintAlphaAndAdditiveGlow)
{
    auto* glass = Square("glass", {1, 1, 1, 0.5f});
    glass->transform().SetPosition({-3, 0, 0});
    auto* light = GameObject::Create("light")->AddComponent<PointLight>();
    light->transform().SetPosition({3, 0, 0});
    light->SetIntensity(2);
    light->SetColor({1, 0, 0, 1});
    const Image image = Draw();
    const Color bg{0.05f, 0.06f, 0.09f, 1};
    // Half white over the background: red goes from 0.05 to 0.525.
    EXPECT_TRUE(Near(At(image, -3, 0), Color::Lerp(bg, Color::white(), 0.5f)));
    const Color glow = At(image, 3, 0);
    // Red starts at 0.05, so a value above 0.8 can only come from the light. The exact strength is
    // left open.
    EXPECT_GT(glow.r, 0.8f);
    EXPECT_NEAR(glow.g, bg.g, 0.02f) << "light adds its own colour only";
    EXPECT_TRUE(Near(At(image, 3, 1.6f), bg)) << "nothing beyond the range";
}

// Opaque pixels are copied and what they cover is not drawn; a picture's clear corners and
// anything half clear above it still blend, and what was covered shows in the very next
// frame once it is uncovered, and at a new canvas size.
TEST_F(RenderTest, WhatOpaqueArtCoversShowsOnceUncovered)
{
    Image card(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Clears a 10 x 10 pixel block in each of the four corners; the rest is opaque white.
            const bool corner = (x < 10 || x >= 90) && (y < 10 || y >= 90);
            card.SetPixel(x, y, corner ? Color{0, 0, 0, 0} : Color::white());
        }
    Square("below", {1, 0, 0, 1}, 0);
    auto* paper = GameObject::Create("paper")->AddComponent<SpriteRenderer>(Sprite::FromImage("card", std::move(card)));
    paper->SetSortingOrder(1);
    auto* glass = Square("glass", {0, 1, 0, 0.5f}, 2);
    // The glass now spans x 0..1 and the paper -0.5..0.5. So -0.25 shows paper alone, 0.25 both,
    // and 0.75 glass over the background.
    glass->transform().SetPosition({0.5f, 0, 0});
    const Color bg{0.05f, 0.06f, 0.09f, 1};
    // Nothing changes between the two passes, so the second must give the same picture as the
    // first.
    for (int i = 0; i < 2; ++i) { // drawn, then kept at rest
        const Image picture = Draw();
        EXPECT_EQ(At(picture, -0.25f, 0), Color::white());
        EXPECT_EQ(At(picture, -0.48f, 0.48f), (Color{1, 0, 0, 1})) << "through the clear corner";
        // Half green over white gives (0.5, 1, 0.5).
        EXPECT_TRUE(Near(At(picture, 0.25f, 0), {0.5f, 1, 0.5f, 1})) << "half green over the paper";
        EXPECT_TRUE(Near(At(picture, 0.75f, 0), Color::Lerp(bg, {0, 1, 0, 1}, 0.5f)));
    }

    paper->SetColor({0, 0, 1, 1});
    EXPECT_EQ(At(Draw(), -0.25f, 0), (Color{0, 0, 1, 1})) << "tinted, still covering";
    // The red square itself is untouched here, so its pixels must return because of the paper's
    // move alone.
    paper->transform().SetPosition({-3, 0, 0});
    Image picture = Draw();
    EXPECT_EQ(At(picture, -0.25f, 0), (Color{1, 0, 0, 1})) << "uncovered in the next frame";
    EXPECT_EQ(At(picture, -3.25f, 0), (Color{0, 0, 1, 1}));

    paper->transform().SetPosition({0, 0, 0});
    // Draws the paper back over the red square, so that the resize starts from a covered state.
    Draw();
    canvas->Resize(960, 540);
    glass->gameObject().SetActive(false);
    paper->SetColor(Color::white());
    picture = Draw();
    ASSERT_EQ(picture.Width(), 960);
    // At 960 x 540 a unit is 50 pixels, so the paper reaches 25 pixels from the centre and its
    // clear corners are 5 wide. An offset of 12 hits the paper, 24 both ways hits a corner, and 30
    // is past the edge.
    EXPECT_EQ(picture.GetPixel(480 + 12, 270), Color::white()) << "the paper at half size";
    EXPECT_EQ(picture.GetPixel(480 - 24, 270 - 24), (Color{1, 0, 0, 1})) << "its corner at half size";
    EXPECT_TRUE(Near(picture.GetPixel(480 + 30, 270), bg));
}

// Vector art wholly under opaque art is only rasterised once some of it shows; it shows in
// that very frame, also at a new canvas size.
TEST_F(RenderTest, CoveredVectorArtShowsOnceUncovered)
{
    static const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="100" fill="#0000ff"/></svg>)";
    // strlen leaves out the terminating zero, so the parser gets just the markup.
    auto doc = SvgDocument::Parse({reinterpret_cast<const std::uint8_t*>(svg), std::strlen(svg)});
    GameObject::Create("art")->AddComponent<SpriteRenderer>(Sprite::FromSvg("blue", std::move(*doc)));
    auto* cover = Square("cover", Color::white(), 1);
    cover->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(At(Draw(), 0, 0), Color::white());
    // A second covered frame, so the art has been hidden for more than one frame before the cover
    // moves.
    EXPECT_EQ(At(Draw(), 0, 0), Color::white());

    // The cover is two units wide and now spans x -0.4..1.6. The art's strip from -0.5 to -0.4
    // comes into view, so -0.45 is blue and -0.35 is still white.
    cover->transform().SetPosition({0.6f, 0, 0});
    const Image half = Draw();
    EXPECT_EQ(At(half, -0.45f, 0), (Color{0, 0, 1, 1})) << "the uncovered part, in the next frame";
    EXPECT_EQ(At(half, -0.35f, 0), Color::white());

    canvas->Resize(960, 540);
    cover->gameObject().SetActive(false);
    const Image small = Draw();
    // At 50 pixels a unit the art ends 25 pixels from the centre, so 20 is inside and 30 outside.
    EXPECT_EQ(small.GetPixel(480 + 20, 270), (Color{0, 0, 1, 1})) << "at the new size";
    EXPECT_NE(small.GetPixel(480 + 30, 270), (Color{0, 0, 1, 1}));
}

TEST_F(RenderTest, TheMainCameraPlacesAndSizesTheView)
{
    Square("square", {1, 0, 0, 1})->transform().SetPosition({10, 0, 0});
    // This camera has no main tag. If it were used because it was created first, the view would
    // sit at x = -50 and miss the square.
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    other->transform().SetPosition({-50, 0, 0});
    auto* eye = GameObject::Create("eye");
    eye->SetTag(std::string(platform::Camera::kMainTag));
    auto* camera = eye->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    eye->transform().SetPosition({10, 0, -10});
    // The size is half the view's height in units: 540 pixels over 10.8 units is 50 pixels a unit.
    // The square then reaches 25 pixels from the centre, and since At counts 100 pixels a unit,
    // 0.2 is inside and 0.3 outside.
    camera->SetOrthographicSize(10.8f); // half as many pixels a unit
    const Image image = Draw();
    // Centred on the screen, and a unit square covers only 50 pixels.
    EXPECT_TRUE(Near(At(image, 0.2f, 0), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(image, 0, -0.2f), {1, 0, 0, 1}));
    EXPECT_FALSE(Near(At(image, 0.3f, 0), {1, 0, 0, 1}));
}

TEST_F(RenderTest, ScreenPointsMapToTheWorldAndBack)
{
    auto* eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    struct Case {
        Vector3 cameraAt;
        float size;
        Vector2 screen;
        Vector2 world;
    };
    // Screen y runs upwards from the bottom left corner. At size 5.4 a pixel is 0.01 units, so
    // with the camera at (2, -1) the point (1060, 540) is 100 pixels right of the centre, at (3,
    // -1). In the last case the top edge lies exactly one size above the camera, at 5.76.
    const Case cases[] = {
        {{0, 0, -10}, 5.4f, {960, 540}, {0, 0}},         {{0, 0, -10}, 5.4f, {0, 0}, {-9.6f, -5.4f}},
        {{0, 0, -10}, 5.4f, {1920, 1080}, {9.6f, 5.4f}}, {{2, -1, -10}, 5.4f, {1060, 540}, {3, -1}},
        {{0, 0, -10}, 5.76f, {960, 1080}, {0, 5.76f}},
    };
    for (const Case& c : cases) {
        eye->transform().SetPosition(c.cameraAt);
        camera->SetOrthographicSize(c.size);
        const Vector3 w = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        const Vector3 back = camera->WorldToScreenPoint(w);
        // One unit is about 100 pixels, so 1e-2 on the screen matches the 1e-4 allowed in the
        // world.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST_F(RenderTest, AMissingSpriteDrawsNothingAndIsLoggedOnce)
{
    // Has to exist before the first SetSprite, or the line logged there would not be captured.
    Log::Capture log;
    auto* r = GameObject::Create("ghost")->AddComponent<SpriteRenderer>();
    r->SetSprite("no/such/picture");
    // Repeats the same missing name on purpose: the count below must stay at one line.
    r->SetSprite("no/such/picture");
    const Image image = Draw();
    EXPECT_TRUE(Near(At(image, 0, 0), {0.05f, 0.06f, 0.09f, 1}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(r->size(), (Vector2{0, 0}));
}

TEST_F(RenderTest, TextIsDrawnAtScreenScaleInItsColour)
{
    auto* label = GameObject::Create("label")->AddComponent<TextLabel>("Жжжж");
    label->SetFontSize(80);
    label->SetColor({0, 1, 0, 1});
    auto inked = [](const Image& image) {
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) n += image.GetPixel(x, y).g > 0.5f;
        // Counts pixels with green above 0.5. The background's 0.06 stays out, and so do the
        // fainter edge pixels.
        return n;
    };
    const int atDesign = inked(Draw());
    canvas->Resize(3840, 2160);
    const int atDouble = inked(Draw());
    // Shows that real text was drawn, so the ratio below is not taken from a handful of pixels.
    EXPECT_GT(atDesign, 500);
    // Twice the width and twice the height give four times the pixels. Soft glyph edges do not
    // scale exactly, hence the wide tolerance.
    EXPECT_NEAR(static_cast<double>(atDouble) / atDesign, 4.0, 0.5) << "sharp at twice the pixels, not stretched";
}

TEST_F(RenderTest, LabelBoundsFollowTheTextAndItsSettings)
{
    auto* label = GameObject::Create("label")->AddComponent<TextLabel>();
    EXPECT_EQ(label->bounds(), Bounds{});
    label->SetText("Hello");
    label->SetFontSize(100);
    const float w = label->width();
    EXPECT_GT(w, 1.5f);
    EXPECT_NEAR(label->bounds().Center().x, 0, 0.01f);
    label->SetText("Hello Hello");
    // More than double, because the space between the words adds its own width.
    EXPECT_GT(label->width(), 2 * w);
    label->SetRectSize({3, 4});
    // One word is wider than 1.5, so the pair is wider than 3 and cannot fit the rectangle on one
    // line.
    label->SetWordWrap(true);
    // Lays the text out again, so that the line count reflects the settings just made.
    label->ForceMeshUpdate();
    EXPECT_EQ(label->lineCount(), 2);
    label->SetAlignment(TextAlignment::UpperLeft);
    // The 3 x 4 rectangle is centred on the object, so its left edge is at -1.5 and its top at 2.
    EXPECT_NEAR(label->bounds().min.x, -1.5f, 0.01f);
    EXPECT_NEAR(label->bounds().max.y, 2, 0.01f);
}

TEST_F(RenderTest, DistortionSpritesGoOnlyToTheDistortionHook)
{
    auto* wave = Square("wave", {1, 0, 0, 1});
    wave->SetDistortion(true);
    EXPECT_TRUE(Near(At(Draw(), 0, 0), {0.05f, 0.06f, 0.09f, 1})) << "off by default: nothing shows";
    // The sprite must be missing from the list of drawn sprites too, not only from the pixels.
    EXPECT_TRUE(renderer.drawn().empty());

    std::vector<SpriteRenderer*> handed;
    // The hook writes to a local variable by reference, so no frame may be drawn with it once this
    // test has returned.
    renderer.SetDistortionHook(
        [&](const DrawContext&, const std::vector<SpriteRenderer*>& sprites) { handed = sprites; });
    Draw();
    EXPECT_EQ(handed, (std::vector<SpriteRenderer*>{wave}));
}
