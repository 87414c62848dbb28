#include "campaign/map/MapLayout.h"
#include "campaign/map/s_Map.h"
#include "campaign/map/s_mapLevel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MapProgress, ShowsHowFarTheCampaignHasComeRoundedHalvesToEven)
{
    const struct {
        int lastOpened;
        bool lastPassed;
        double shown;
    } cases[] = {
        {0, false, 0},    {1, false, 0},    {7, false, 2}, // 2.5 rounds to the even 2
        {21, false, 8},                                    // 7.5 rounds to 8
        {140, false, 50}, {279, false, 99},                // the last level open, not passed
        {279, true, 100},                                  // every level passed: 99.64
    };
    for (const auto& row : cases)
        EXPECT_EQ(std::nearbyint(s_Map::Progress(row.lastOpened, row.lastPassed)), row.shown) << row.lastOpened;
}

TEST(MapLevelStatus, FollowsTheFurthestOpenLevelAndTheMana)
{
    using S = TMapLevelStatus;
    const struct {
        int level, lastOpened;
        bool difficultyCompleted, mana;
        S status;
    } cases[] = {
        {5, 4, false, false, S::NotAvaliable},  {4, 4, false, true, S::Avaliable},
        {3, 4, false, false, S::Solved},        {3, 4, false, true, S::Completed},
        {4, 4, true, false, S::Solved},         {4, 4, true, true, S::Completed},
        {279, 279, false, false, S::Avaliable}, {280, 279, true, true, S::NotAvaliable},
    };
    for (const auto& row : cases)
        EXPECT_EQ(s_mapLevel::StatusOf(row.level, row.lastOpened, row.difficultyCompleted, row.mana), row.status)
            << row.level << " of " << row.lastOpened;
}

TEST(MapLevelStars, AreTheEntryLessOneWithinNoneToThree)
{
    // 0 is a level never played: no stars, never a negative count.
    const int entries[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 3}, {-5, 0}};
    for (const auto& [entry, stars] : entries) EXPECT_EQ(s_mapLevel::StarsOf(entry), stars) << entry;
}

TEST(MapLayout, PutsEveryLocationsLevelsOnItsOwnPartWithinReach)
{
    for (int i = 0; i < MapLayout::kLevels; ++i) {
        const auto at = MapLayout::LevelPosition(i);
        const int k = i / MapLayout::kLevelsPerLocation;
        const float left = MapLayout::kLeftEdge + MapLayout::kPartWidth * static_cast<float>(k);
        // On its part or the overlap where the next fades in.
        EXPECT_GE(at.x, left - MapLayout::kPartOverlap) << i;
        EXPECT_LE(at.x, left + MapLayout::kPartWidth + MapLayout::kPartOverlap) << i;
        // Scrolled to its place within the map's range, it stands clear of the arrows and the counters.
        const float scroll = std::clamp(-at.x, MapLayout::kRightLimit, MapLayout::kLeftLimit);
        EXPECT_LT(std::abs(at.x + scroll), 8.4f) << i;
        EXPECT_GT(at.y, -3.3f) << i;
        EXPECT_LT(at.y, 2.5f) << i;
        if (i > 0) {
            const float gap = (at - MapLayout::LevelPosition(i - 1)).Magnitude();
            // Neighbours stand clear of each other, and the path never jumps.
            EXPECT_GT(gap, 0.8f) << i;
            EXPECT_LT(gap, 1.2f) << i;
        }
    }
}

TEST(MapLayout, ShowsAPartOnlyWhileItReachesTheScreen)
{
    for (int k = 0; k < MapLayout::kLocations; ++k) {
        const TLineF range = MapLayout::PartRange(k);
        EXPECT_GT(range.A, range.B) << k;
        // Its levels' own scroll lies inside it.
        for (int i = k * MapLayout::kLevelsPerLocation; i < (k + 1) * MapLayout::kLevelsPerLocation; ++i) {
            const float scroll = std::clamp(-MapLayout::LevelPosition(i).x, MapLayout::kRightLimit,
                                            MapLayout::kLeftLimit);
            EXPECT_GE(scroll, range.B) << i;
            EXPECT_LE(scroll, range.A) << i;
        }
    }
    // The first part shows at the start, the last at the end, neither at the other end.
    EXPECT_GE(MapLayout::PartRange(0).A, MapLayout::kLeftLimit);
    EXPECT_LT(MapLayout::PartRange(0).B, 0);
    EXPECT_GT(MapLayout::PartRange(0).B, MapLayout::kRightLimit);
    EXPECT_LE(MapLayout::PartRange(6).B, MapLayout::kRightLimit);
    EXPECT_LT(MapLayout::PartRange(6).A, MapLayout::kLeftLimit);
}

} // namespace
