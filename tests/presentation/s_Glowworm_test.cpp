/*
 * Checks that s_Glowworm moves its object in x and y around the starting position, within range,
 * leaves z alone and keeps the loop awake. Both tests run thousands of frames and keep the largest
 * distance seen on an axis, because the waves are random and no single position can be predicted.
 */
#include "presentation/s_Glowworm.h"

#include "PresentationFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST_F(PresentationTest, TheLightWandersWithinItsRangeAroundWhereItStarted)
{
    auto* light = Make("light");
    light->transform().SetLocalPosition({1, -1, 3});
    auto* worm = light->AddComponent<s_Glowworm>();
    worm->range = 0.5f;
    Frames(1);
    EXPECT_NEAR(light->transform().localPosition().y, -1, 0.01f) << "y starts on its sine at 0";
    float reachX = 0, reachY = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        const auto at = light->transform().localPosition();
        reachX = std::max(reachX, std::fabs(at.x - 1));
        reachY = std::max(reachY, std::fabs(at.y + 1));
        EXPECT_EQ(at.z, 3);
    }
    EXPECT_LE(reachX, 0.5f);
    EXPECT_LE(reachY, 0.5f);
    // The largest distance over a minute stands for the drawn range, so it must reach at least
    // 0.25 of the allowed 0.5.
    EXPECT_GE(reachX, 0.25f) << "a range is at least half the light's range";
    EXPECT_GE(reachY, 0.25f);
    EXPECT_TRUE(Awake());
}

// Each wave that comes round draws a new range, whichever way the light's phase runs (one
// running backwards used to run off for ever on its first range).
TEST_F(PresentationTest, EveryLightsRangeChangesAsItsWaveComesRound)
{
    std::vector<platform::GameObject*> lights;
    for (int i = 0; i < 12; ++i) {
        lights.push_back(Make("light"));
        lights.back()->transform().SetLocalPosition({1, 0, 0});
        lights.back()->AddComponent<s_Glowworm>();
    }
    std::vector<float> early(lights.size()), late(lights.size());
    for (int frame = 0; frame < 100 * 60; ++frame) {
        Frames(1);
        // Leaves out seconds 40 to 60, so that early covers the first 40 seconds and late the last
        // 40. A light with one unchanging range would reach equally far in both.
        if (frame >= 40 * 60 && frame < 60 * 60) continue;
        for (std::size_t i = 0; i < lights.size(); ++i) {
            float& reach = frame < 40 * 60 ? early[i] : late[i];
            reach = std::max(reach, std::fabs(lights[i]->transform().localPosition().x - 1));
        }
    }
    for (std::size_t i = 0; i < lights.size(); ++i) EXPECT_GT(std::fabs(early[i] - late[i]), 1e-3f) << i;
}

} // namespace
