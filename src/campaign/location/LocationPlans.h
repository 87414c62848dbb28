#pragma once

#include "campaign/location/TBuildType.h"

#include <string_view>
#include <vector>

// What each location's building screen offers: stages bought one after the other, groups
// within a stage bought side by side, and buttons within a group bought in order. The prices
// and the reasoning behind them are in content/buildings.md.

// One build button and the thing it raises, or takes away when its type burns.
struct TBuildingPlan {
    // Under assets/art/locations/<location>/.
    std::string_view art;
    // The bottom centre of the picture on the design screen.
    float x = 0;
    float ground = 0;
    int price = 5;
    TBuildType type = TBuildType::Build;

    // A burning button clears something that stands on the location from the start.
    bool Removes() const { return type == TBuildType::Burn || type == TBuildType::BurnIverted; }
};

struct TGroupPlan {
    std::vector<TBuildingPlan> buttons;
};

struct TStagePlan {
    // The story dialogue after the stage is completed; none when negative.
    int dialog = -1;
    std::vector<TGroupPlan> groups;
};

struct TLocationPlan {
    std::vector<TStagePlan> stages;
};

namespace LocationPlans {

inline constexpr int kLocations = 7;
// Every building of the campaign: the most the Builder award can count.
inline constexpr int kCampaignBuildings = 105;

// The plan of location iLocation (0..6).
const TLocationPlan& Of(int iLocation);
// Buttons in the plan, and the mana they cost together.
int Buildings(const TLocationPlan& iPlan);
int Price(const TLocationPlan& iPlan);

} // namespace LocationPlans
