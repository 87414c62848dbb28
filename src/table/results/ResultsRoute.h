#pragma once

#include "table/results/TContinueTo.h"

// The results' choices of where to go, from the facts of the level just ended.
class ResultsRoute {
public:
    // The price ResultsRoute reads when every building of the location is built.
    static constexpr int kEverythingBuilt = 99999;

    struct Facts {
        int level = 0;
        int location = 0;
        // Of the next building in order in this location.
        int buildingPrice = kEverythingBuilt;
        int mana = 0;
        int buildingsInFirstLocation = 0;
        bool exitToCredits = false;
        bool thisIsLastOrPreviousLevel = false;
    };

    ResultsRoute() = delete;

    static TContinueTo Continue(const Facts& iFacts);
    // A building is in reach (or the very first is waiting): Map stays hidden so Continue leads there.
    static bool MapShown(const Facts& iFacts);
    // The campaign just ended: the credits come next, not the level again.
    static bool ReplayEnabled(const Facts& iFacts) { return !iFacts.exitToCredits; }
    // Continue to a screen change keeps the shadow; to the building or a level it fades.
    static bool KeepsShadow(const Facts& iFacts);

private:
    static bool BuildingWaits(const Facts& iFacts);
    static bool LastOfLocation(const Facts& iFacts);
};
