/*
 * Checks the light that goes with the pointer: its place, held inside the box from min to max, and
 * its intensity, which flickers while a burning torch is held. Both tests play a level of two
 * piles topped by a torch and a fire.
 */
#include "table/cursor/s_CursorLight.h"

#include "platform/render/PointLight.h"
#include "table/TableFixture.h"

#include <algorithm>

using platform::Vector2;

namespace {

class CursorLightTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        auto torchPile = Pile(2, -3);
        torchPile.back() = Kind(torchPile.back(), TCardKind::Torch);
        auto firePile = Pile(2, 3);
        firePile.back() = Kind(firePile.back(), TCardKind::Fire);
        Play(Level(8, {torchPile, firePile}));
        ASSERT_NE(s_CursorLight::instance.get(), nullptr);
    }
    s_CursorLight& Light() const { return *s_CursorLight::instance; }
    float Intensity() const { return Light().GetComponentInChildren<platform::PointLight>(true)->intensity(); }
};

TEST_F(CursorLightTest, FollowsThePointerInsideItsBoxKeepingItsDepth)
{
    Light().min = {-2, -1};
    Light().max = {2, 1};
    const float depth = Light().transform().position().z;
    struct Row {
        Vector2 pointer, light;
    };
    // The rows cover a pointer inside the box, beyond both upper limits, beyond both lower ones,
    // and outside in y alone, where x must still follow.
    for (const Row row :
         {Row{{0.5f, -0.25f}, {0.5f, -0.25f}}, Row{{5, 3}, {2, 1}}, Row{{-6, -4}, {-2, -1}}, Row{{1, -3}, {1, -1}}}) {
        Point(row.pointer);
        Frame();
        const auto at = Light().transform().position();
        EXPECT_NEAR(at.x, row.light.x, 1e-3f) << row.pointer.x << "," << row.pointer.y;
        EXPECT_NEAR(at.y, row.light.y, 1e-3f) << row.pointer.x << "," << row.pointer.y;
        EXPECT_EQ(at.z, depth);
    }
}

TEST_F(CursorLightTest, FlickersAboveItsIntensityOnlyWhileABurningTorchIsHeld)
{
    const float normal = Intensity();
    Frames(30);
    EXPECT_EQ(Intensity(), normal);

    // The torch is taken first here and the fire joins it.
    Press(On(*GroupCards(0).back()));
    Press(On(*GroupCards(1).back()));
    ASSERT_EQ(Cursor().picked, TPickedObject::BurningTorch);
    float low = 100, high = 0;
    // In one second t runs through 11.5, more than three times pi, so lows and highs are both met.
    for (int k = 0; k < 60; ++k) {
        Frame();
        low = std::min(low, Intensity());
        high = std::max(high, Intensity());
    }
    // default + 1.5 + 0.33 sin(t), t running 0..pi at 11.5 a second.
    EXPECT_GE(low, normal + 1.5f - 1e-4f);
    EXPECT_LE(high, normal + 1.83f + 1e-4f);
    // The full swing is 0.33; less is asked for because a frame can miss the peak.
    EXPECT_GT(high - low, 0.25f);

    Press(kEmptyTable);
    ASSERT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_EQ(Intensity(), normal);
    Frames(10);
    EXPECT_EQ(Intensity(), normal);
}

} // namespace
