/*
 * Checks that s_CropedTexture shows a fraction of a picture by setting the renderer's texture
 * offset and scale, and shrinks and shifts the object so that the shown part stays at its edge.
 * CropTest::Make builds the object with a crop type for each axis; a test then either calls Crop
 * at once or sets filled and lets the first frame apply it.
 */
#include "presentation/s_CropedTexture.h"

#include "PresentationFixture.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

#include <vector>

using platform::Vector2;
using platform::Vector3;

namespace {

// A 2 x 1 world-unit picture with a crop on its object, placed at depth 5.
class CropTest : public PresentationTest {
protected:
    // Hides the fixture's Make, hence the qualified call inside. The crop overwrites x and y,
    // whatever they were, but must keep the depth.
    s_CropedTexture* Make(TCropType horizontal, TCropType vertical)
    {
        auto* object = PresentationTest::Make("bar");
        object->transform().SetLocalPosition({3, 3, 5});
        renderer = object->AddComponent<platform::SpriteRenderer>(
            platform::Sprite::FromImage("bar", platform::Image(200, 100), 100));
        auto* crop = object->AddComponent<s_CropedTexture>();
        crop->horizontalCropType = horizontal;
        crop->verticalCropType = vertical;
        return crop;
    }
    platform::SpriteRenderer* renderer = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
}

TEST_F(CropTest, EachTypeShowsItsPartAnchoredAtItsEdge)
{
    struct Case {
        TCropType horizontal, vertical;
        Vector2 crop;
        Vector2 offset, shown, position;
    };
    using enum TCropType;
    // For a fraction f, Default has offset 0, Center (1 - f) / 2 and Inverted 1 - f. The shift is
    // half the hidden size: Inverted 0.25 on the 2-unit width gives 0.75 * 2 / 2 = 0.75, and
    // Default goes the other way. The last case clamps 1.5 to 1 and -1 to 0.
    const std::vector<Case> cases{
        {Inverted, Default, {0.25f, 1}, {0.75f, 0}, {0.25f, 1}, {0.75f, 0}},
        {Default, Default, {0.5f, 0.2f}, {0, 0}, {0.5f, 0.2f}, {-0.5f, -0.4f}},
        {Center, Inverted, {0.5f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0, 0.25f}},
        {None, Center, {0.3f, 0.6f}, {0, 0.2f}, {1, 0.6f}, {0, 0}},
        {Default, Inverted, {1.5f, -1}, {0, 1}, {1, 0}, {0, 0.5f}},
    };
    for (const auto& c : cases) {
        auto* crop = Make(c.horizontal, c.vertical);
        crop->Crop(c.crop); // before its first frame: it sets itself up on demand
        ExpectNear(renderer->textureOffset(), c.offset, "offset");
        ExpectNear(renderer->textureScale(), c.shown, "texture scale");
        ExpectNear(crop->filled, c.shown, "filled");
        const Vector3 at = crop->transform().localPosition();
        ExpectNear({at.x, at.y}, c.position, "position");
        EXPECT_EQ(at.z, 5);
        EXPECT_EQ(crop->transform().localScale(), (Vector3{c.shown.x, c.shown.y, 1}));
        Frames(1);
        ExpectNear(renderer->textureOffset(), c.offset, "offset after Start");
    }
}

TEST_F(CropTest, TheSetFractionsApplyWhenTheObjectFirstBecomesActive)
{
    auto* crop = Make(TCropType::Inverted, TCropType::None);
    crop->filled = {0.4f, 0.5f};
    EXPECT_EQ(renderer->textureScale(), (Vector2{1, 1}));
    Frames(1);
    ExpectNear(renderer->textureOffset(), {0.6f, 0}, "offset");
    ExpectNear(crop->filled, {0.4f, 1}, "an axis of type None stays whole");
    EXPECT_FALSE(Awake()) << "a crop needs no frames";
}

} // namespace
