#pragma once

// The tutorials, each of the moment it belongs to: the map's first visit, the first building and
// the levels that first show something new.
enum class TTutorialName {
    Map = 0,
    Level_0 = 1,
    Building = 2,
    Level_1 = 3,
    Level_2 = 4,
    Level_3 = 5,
    Level_5 = 6,
    Level_6 = 7,
    Level_8 = 8,
    Level_11 = 9,
    Level_14 = 10,
    Level_23 = 11,
    Level_40 = 12,
    Level_80 = 13,
    Level_81 = 14,
    Level_120 = 15,
    Level_122 = 16,
};
