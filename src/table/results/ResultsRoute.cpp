/*
 * Turns the facts of an ended level into the choices the results offer, with a waiting building
 * overruling the rest.
 */
#include "table/results/ResultsRoute.h"

namespace {
constexpr int kLevelsPerLocation = 40;
}

bool ResultsRoute::BuildingWaits(const Facts& iFacts)
{
    const bool affordable = iFacts.buildingPrice > 0 && iFacts.mana >= iFacts.buildingPrice;
    return affordable || (iFacts.buildingsInFirstLocation == 0 && iFacts.level == 0);
}

bool ResultsRoute::LastOfLocation(const Facts& iFacts)
{
    // Levels count from 0, so location 0 ends at 39 and location 1 at 79.
    return iFacts.level >= iFacts.location * kLevelsPerLocation + kLevelsPerLocation - 1;
}

TContinueTo ResultsRoute::Continue(const Facts& iFacts)
{
    if (BuildingWaits(iFacts)) return TContinueTo::Building;
    if (iFacts.exitToCredits) return TContinueTo::Menu;
    if (!LastOfLocation(iFacts) && iFacts.thisIsLastOrPreviousLevel) return TContinueTo::Level;
    return TContinueTo::Map;
}

bool ResultsRoute::MapShown(const Facts& iFacts)
{
    return !BuildingWaits(iFacts);
}

// True just where Continue gives Menu or Map, so the two must change together.
bool ResultsRoute::KeepsShadow(const Facts& iFacts)
{
    if (BuildingWaits(iFacts)) return false;
    return iFacts.exitToCredits || LastOfLocation(iFacts) || !iFacts.thisIsLastOrPreviousLevel;
}
