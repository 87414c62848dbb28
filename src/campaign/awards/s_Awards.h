#pragma once

// The awards, grown from the profile's counters.
class s_Awards {
public:
    s_Awards() = delete;
    // Runs after every change of a profile counter. The awards and their panel come later;
    // until then no award is ever new.
    static void CheckForNewAwards();
};
