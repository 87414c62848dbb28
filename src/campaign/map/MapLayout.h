#pragma once

#include "core/ValueTypes.h"
#include "platform/math/Vector.h"

#include <vector>

// Where everything lies on the map's landscape, in units below the landscape object (which
// sits at the origin at scroll 0). The landscape is seven parts side by side, one a location,
// and the path meanders through each of them, so the 40 levels of a location always stand on
// its own part, one unit apart along the path.
class MapLayout {
public:
    MapLayout() = delete;

    static constexpr int kLevelsPerLocation = 40;
    static constexpr int kLocations = 7;
    static constexpr int kLevels = kLevelsPerLocation * kLocations;
    // The scroll range: the first location's left edge at scroll 1, the last's right edge at -71.
    static constexpr float kLeftLimit = 1;
    static constexpr float kRightLimit = -71;
    // The design screen's half width; the landscape reaches this far beyond both limits.
    static constexpr float kHalfScreen = 9.6f;
    static constexpr float kLeftEdge = -kHalfScreen - kLeftLimit;
    static constexpr float kPartWidth = (kHalfScreen - kRightLimit - kLeftEdge) / kLocations;
    // The parts' pictures overlap their right neighbour by this much, which fades in over it.
    static constexpr float kPartOverlap = 2;
    // The path keeps clear of the arrows at either end of the screen: it starts this far right
    // of the first part's left edge and ends as far left of the last part's right edge.
    static constexpr float kPathMargin = 2.7f;
    // Path dots between two levels.
    static constexpr int kDotsPerGap = 1;

    // The centre of the part of location iLocation.
    static float PartCentre(int iLocation);
    // The scroll values while that part shows on a screen up to 2.2 : 1 (A above, B below).
    static TLineF PartRange(int iLocation);
    // The resting place of level iLevel's button.
    static platform::Vector3 LevelPosition(int iLevel);
    // The dots of the path from level iLevel to the next.
    static std::vector<platform::Vector3> PathDots(int iLevel);
};
