/*
 * Checks the building plans of the campaign's locations against the mana their levels yield and
 * against the pictures on disk. The first test adds up prices and buildings location by location,
 * the second walks stages, groups and buttons down to the art names. A changed price, a new
 * building or a renamed picture can therefore fail here.
 */
#include "campaign/location/LocationPlans.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

// The mana of each location's 40 levels, collected once.
constexpr std::array<int, LocationPlans::kLocations> kLocationMana = {80, 100, 120, 140, 160, 180, 200};

TEST(LocationPlans, EachLocationIsBuiltWithALittleOfItsManaToSpare)
{
    int all = 0;
    for (int k = 0; k < LocationPlans::kLocations; ++k) {
        const TLocationPlan& plan = LocationPlans::Of(k);
        // Location 0 yields 80 mana, so its plan must cost between 68 and 76. The cast keeps the
        // fraction. A location added without its own figure in the table would divide by zero and
        // fail the upper limit.
        const double share = LocationPlans::Price(plan) /
                             static_cast<double>(kLocationMana[static_cast<std::size_t>(k)]);
        EXPECT_GE(share, 0.85) << k;
        EXPECT_LE(share, 0.95) << k;
        EXPECT_GE(plan.stages.size(), 3u) << k;
        EXPECT_LE(plan.stages.size(), 5u) << k;
        EXPECT_GE(LocationPlans::Buildings(plan), 10) << k;
        EXPECT_LE(LocationPlans::Buildings(plan), 20) << k;
        all += LocationPlans::Buildings(plan);
    }
    // Ties the campaign's constant to the plans: a building added to any location needs the
    // constant raised too.
    EXPECT_EQ(all, LocationPlans::kCampaignBuildings);
    // A new profile's 3 mana and the first level's bottle build the first building.
    EXPECT_LE(LocationPlans::Of(0).stages[0].groups[0].buttons[0].price, 3);
}

TEST(LocationPlans, EveryBuildingHasItsPictureAndGreyIcon)
{
    const std::filesystem::path art = std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "art" / "locations";
    for (int k = 0; k < LocationPlans::kLocations; ++k)
        for (const auto& stage : LocationPlans::Of(k).stages)
            for (const auto& group : stage.groups)
                for (const auto& button : group.buttons) {
                    // Art folders are named by the location's index, so changing the order of the
                    // plans means moving the pictures as well.
                    const auto folder = art / std::to_string(k);
                    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(button.art) + ".svg"))) << button.art;
                    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(button.art) + "_gs.svg"))) << button.art;
                }
}

} // namespace
