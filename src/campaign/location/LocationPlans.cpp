#include "campaign/location/LocationPlans.h"

#include "platform/diag/Assert.h"

#include <algorithm>
#include <array>

namespace LocationPlans {

namespace {
constexpr TBuildType kBurn = TBuildType::Burn;

// Location 0, the harbour town of Saltmere: the quay, the market lane, the harbour works and
// the lighthouse that calls the ships home.
TLocationPlan Harbour()
{
    return {{
        {1, {{{{"pier", -6.2f, -1.75f, 3}, {"boathouse", -3.4f, -2.6f, 5}}}, {{{"fishhut", -0.9f, -2.9f, 5}}}}},
        {2,
         {{{{"wreck", -4.4f, -0.9f, 4, kBurn}}},
          {{{"market", 3.3f, -1.1f, 6}, {"stalls", 4.8f, -2.9f, 5}}},
          {{{"well", 1.0f, -3.2f, 5}}}}},
        {3, {{{{"warehouse", 6.3f, -0.7f, 7}, {"crane", -8.3f, -2.9f, 6}}}, {{{"boat", -7.0f, -0.9f, 7}}}}},
        {4, {{{{"seawall", -1.8f, -0.5f, 7}}}, {{{"lighthouse", 8.2f, 0.5f, 11}}}}},
    }};
}

// Location 1, Fernhollow in the old forest: huts under the trees, the mill on the brook, the
// great hall and the watchtower above the canopy.
TLocationPlan Forest()
{
    return {{
        {7, {{{{"bramble", 0.2f, -2.5f, 4, kBurn}}}, {{{"hut", -5.5f, -2.4f, 5}, {"hut2", 5.2f, -2.2f, 6}}}}},
        {8,
         {{{{"mill", -7.3f, -0.9f, 9}}},
          {{{"bridge", -3.0f, -1.6f, 6}}},
          {{{"garden", 2.6f, -3.0f, 5}, {"beehives", 7.6f, -2.9f, 5}}}}},
        {9, {{{{"hall", 0.8f, -0.6f, 10}, {"totem", 3.4f, -1.7f, 5}}}, {{{"treehouse", 7.4f, 0.0f, 9}}}}},
        {10, {{{{"shrine", -2.2f, 0.4f, 10}}}, {{{"lanterns", -0.6f, -3.2f, 8}}}, {{{"watchtower", -8.4f, 0.6f, 11}}}}},
    }};
}

// Location 2, the mountain keep of Greyspire: a path cleared through the rockfall, the gate and
// its walls, the forge, the keep itself and the beacon that answers the other peaks.
TLocationPlan Mountain()
{
    return {{
        {12, {{{{"rockfall", -1.0f, -2.8f, 5, kBurn}}}, {{{"path", 3.2f, -3.1f, 6}}}}},
        {13, {{{{"gate", 0.2f, -1.2f, 9}}}, {{{"wall_l", -3.4f, -1.1f, 7}, {"wall_r", 3.8f, -1.1f, 7}}}}},
        {14, {{{{"forge", -6.6f, -2.4f, 8}}}, {{{"barracks", 6.6f, -2.3f, 9}}}, {{{"cistern", -3.6f, -3.2f, 6}}}}},
        {15, {{{{"keep", 0.2f, 0.4f, 12}}}, {{{"banner", 2.6f, 0.6f, 5}, {"bridge", -7.8f, 0.2f, 6}}}}},
        {16, {{{{"tower_w", -5.4f, 0.0f, 10}}}, {{{"tower_e", 6.0f, 0.0f, 10}}}, {{{"beacon", 8.6f, 1.2f, 12}}}}},
    }};
}

// Location 3, the desert market of Sunreach: the dunes swept from the old well, stalls and
// palms, the caravanserai for the traders, the bazaar and the great dome.
TLocationPlan Desert()
{
    return {{
        {18, {{{{"dunes", 0.0f, -2.9f, 5, kBurn}}}, {{{"well", -1.6f, -3.0f, 6}}}, {{{"tent", 4.4f, -2.5f, 6}}}}},
        {19, {{{{"stall_a", -4.6f, -2.6f, 7}, {"stall_b", 1.6f, -2.2f, 7}}}, {{{"palms", -8.0f, -2.1f, 6}}}}},
        {20, {{{{"caravanserai", -5.0f, -0.6f, 12}}}, {{{"camels", 7.4f, -2.9f, 8}}}}},
        {21,
         {{{{"bazaar", 4.8f, -0.7f, 12}, {"awnings", 1.4f, -0.4f, 7}}},
          {{{"fountain", -1.2f, -1.4f, 10}, {"obelisk", 8.4f, -0.9f, 6}}}}},
        {22, {{{{"windtower", -8.2f, 0.1f, 12}}}, {{{"dome", 0.6f, 0.9f, 14}}}, {{{"gate", -2.6f, 0.5f, 12}}}}},
    }};
}

// Location 4, Mirewold in the marsh: reeds cut back, boardwalks and stilt houses, the
// herbalist, the bridge and mill, and the great willow with its bell house.
TLocationPlan Marsh()
{
    return {{
        {25,
         {{{{"reeds", 0.4f, -3.0f, 6, kBurn}}}, {{{"boardwalk", -4.0f, -3.2f, 7}, {"boardwalk2", 4.4f, -3.2f, 7}}}}},
        {26,
         {{{{"stilthouse", -6.4f, -1.9f, 9}}}, {{{"stilthouse2", 6.6f, -1.9f, 9}}}, {{{"jetty", -1.8f, -2.4f, 7}}}}},
        {27,
         {{{{"herbalist", 2.2f, -1.1f, 10}, {"shrine", 8.6f, -0.6f, 8}}},
          {{{"boat", -3.4f, -3.1f, 8}, {"lanterns", 0.0f, -1.9f, 8}}}}},
        {28, {{{{"bridge", -3.6f, -0.6f, 11}}}, {{{"mill", -8.2f, -0.3f, 12}}}, {{{"nets", 5.2f, -2.8f, 7}}}}},
        {29, {{{{"tower", 4.8f, 0.3f, 14}}}, {{{"willow", -0.6f, 0.2f, 12}}}, {{{"bellhouse", 7.6f, -0.2f, 12}}}}},
    }};
}

// Location 5, the ice fortress of Frostmark: the icefall broken, igloos and sleds, the wall and
// its gate, the hall with its towers and the keep crowned by a crystal.
TLocationPlan Ice()
{
    return {{
        {34,
         {{{{"icefall", 0.0f, -2.9f, 7, kBurn}}},
          {{{"sled", 5.6f, -3.1f, 7}}},
          {{{"igloo", -5.2f, -2.6f, 8}, {"igloo2", -2.4f, -3.0f, 8}}}}},
        {-1,
         {{{{"wall", -3.0f, -0.9f, 10}, {"gate", 1.2f, -1.0f, 12}}},
          {{{"brazier", 3.4f, -2.2f, 7}, {"bridge", 7.4f, -1.6f, 9}}},
          {{{"stable", -7.6f, -1.8f, 9}}}}},
        {35,
         {{{{"hall", 0.6f, 0.1f, 14}}},
          {{{"forge", -6.0f, -0.5f, 11}}},
          {{{"tower_l", -3.6f, 0.4f, 11}, {"tower_r", 4.6f, 0.4f, 11}}}}},
        {-1,
         {{{{"keep", 0.6f, 1.4f, 15}}},
          {{{"crystal", 8.2f, 0.2f, 12}}},
          {{{"banner", -8.4f, 0.6f, 7}, {"beacon", 6.8f, 1.5f, 11}}}}},
    }};
}

// Location 6, the sky citadel of Aetherhold: the clouds parted, the dock for the balloons,
// gardens and windmills on the stairs, the library and observatory, and the palace and spire
// where the journey ends.
TLocationPlan Sky()
{
    return {{
        {37, {{{{"clouds", 0.0f, -2.6f, 7, kBurn}}}, {{{"dock", -6.0f, -2.9f, 9}}}, {{{"balloon", 6.6f, -1.6f, 8}}}}},
        {38,
         {{{{"stairs", -0.4f, -3.3f, 9}, {"arch", -0.4f, -1.9f, 10}}},
          {{{"garden", 3.6f, -2.9f, 9}}},
          {{{"windmill", -3.8f, -1.9f, 10}}}}},
        {39,
         {{{{"library", -6.4f, -0.6f, 13}}},
          {{{"observatory", 5.8f, -0.5f, 12}}},
          {{{"bridge", 2.4f, -1.2f, 10}, {"lanterns", -2.8f, -0.8f, 6}}}}},
        {40,
         {{{{"tower_l", -3.2f, 0.3f, 12}, {"tower_r", 3.6f, 0.3f, 12}}},
          {{{"fountain", 0.2f, -1.0f, 10}}},
          {{{"airship", -8.0f, 1.6f, 12}}}}},
        {41, {{{{"palace", 0.2f, 0.6f, 16}}}, {{{"spire", 6.6f, 0.9f, 12}}}, {{{"crystal", -6.0f, 1.2f, 12}}}}},
    }};
}
} // namespace

const TLocationPlan& Of(int iLocation)
{
    static const std::array<TLocationPlan, kLocations> plans = {Harbour(), Forest(), Mountain(), Desert(),
                                                                Marsh(),   Ice(),    Sky()};
    VM_ASSERT(iLocation >= 0 && iLocation < kLocations, "no location of that index");
    return plans[static_cast<std::size_t>(std::clamp(iLocation, 0, kLocations - 1))];
}

int Buildings(const TLocationPlan& iPlan)
{
    int count = 0;
    for (const auto& stage : iPlan.stages)
        for (const auto& group : stage.groups) count += static_cast<int>(group.buttons.size());
    return count;
}

int Price(const TLocationPlan& iPlan)
{
    int sum = 0;
    for (const auto& stage : iPlan.stages)
        for (const auto& group : stage.groups)
            for (const auto& button : group.buttons) sum += button.price;
    return sum;
}

} // namespace LocationPlans
