/*
 * Pins down the number rules of Mathf and the mapping between screen pixels and world units in
 * OrthoView.
 */
#include "platform/math/Mathf.h"
#include "platform/math/OrthoView.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(MathfTest, AnglesAndRounding)
{
    // The result is the signed short way round: from 350 to 10 is 20 forward, not 340 back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // The result is not wrapped: 350 + 0.5 * 20 = 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(99.64f), 100);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 9), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.25f), 1);
}

TEST(OrthoViewTest, DesignScreenShowsOneHundredPixelsAUnitAroundTheCentre)
{
    const OrthoView view;
    const Vector2 design{1920, 1080};
    EXPECT_EQ(view.ScreenToWorld({960, 540}, design), (Vector2{0, 0}));
    EXPECT_EQ(view.ScreenToWorld({1920, 1080}, design), (Vector2{9.6f, 5.4f}));
    EXPECT_EQ(view.ScreenToWorld({0, 0}, design), (Vector2{-9.6f, -5.4f}));
    // A smaller window shows the same height of the world.
    const Vector2 small{1280, 720};
    // 720 pixels over 10.8 units is about 66.7 pixels a unit, and 640 / 66.7 is 9.6 again.
    const Vector2 corner = view.ScreenToWorld({1280, 720}, small);
    EXPECT_NEAR(corner.x, 9.6f, 1e-5f);
    EXPECT_NEAR(corner.y, 5.4f, 1e-5f);
    const OrthoView moved{{3, -1}, 5.4f};
    const Vector2 back = moved.WorldToScreen(moved.ScreenToWorld({100, 200}, small), small);
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
}

} // namespace
