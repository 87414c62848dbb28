#pragma once

#include "profile/SaveData.h"

#include <cstdint>

// The awards, grown from the profile's counters.
class s_Awards {
public:
    s_Awards() = delete;
    // Runs after every change of a profile counter. The awards and their panel come later;
    // until then no award is ever new.
    static void CheckForNewAwards();
    // One more on a counter of the current difficulty, then the award check; nothing without
    // a current difficulty.
    static void Count(std::int32_t TDifficultyData::*iCounter);
};
