#include "campaign/map/MapLayout.h"

#include "platform/diag/Assert.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// A part's path is a meander: six runs up and down joined by half circles, wide enough that
// two levels on a turn stand as far apart as on a run.
constexpr int kRuns = 6;
// Each part holds its 40 levels one unit apart along the path.
constexpr float kSpacing = 1;
constexpr float kMiddle = -0.4f;
constexpr int kTurnSamples = 48;
// Every part's runs are as long as those of a part without a margin, so the path crosses the
// seams at one height; the two end parts turn a little tighter instead.
constexpr float kRun = kSpacing * MapLayout::kLevelsPerLocation / kRuns -
                       std::numbers::pi_v<float> * MapLayout::kPartWidth / (2 * kRuns);

struct Polyline {
    std::vector<platform::Vector3> points;
    std::vector<float> lengths;
};

// Location iLocation's meander over its part, with the arc length at each point.
Polyline MakePath(int iLocation)
{
    const float left = MapLayout::kLeftEdge + MapLayout::kPartWidth * static_cast<float>(iLocation);
    const float start = left + (iLocation == 0 ? MapLayout::kPathMargin : 0);
    const float end = left + MapLayout::kPartWidth -
                      (iLocation == MapLayout::kLocations - 1 ? MapLayout::kPathMargin : 0);
    const float radius = (end - start) / (2 * kRuns);
    const float bottom = kMiddle - kRun / 2;
    const float top = kMiddle + kRun / 2;
    Polyline line;
    const auto add = [&](float x, float y) {
        const platform::Vector3 point{x, y, 0};
        line.lengths.push_back(line.points.empty() ? 0
                                                   : line.lengths.back() + (point - line.points.back()).Magnitude());
        line.points.push_back(point);
    };
    for (int r = 0; r < kRuns; ++r) {
        const float x = start + radius * static_cast<float>(2 * r + 1);
        const bool up = r % 2 == 0;
        add(x, up ? bottom : top);
        // The turn after the run: over the top after a run up, under the bottom after one down.
        const float centreY = up ? top : bottom;
        for (int s = 0; s <= kTurnSamples; ++s) {
            const float a = std::numbers::pi_v<float> * static_cast<float>(s) / kTurnSamples;
            add(x + radius - radius * std::cos(a), centreY + (up ? 1.0f : -1.0f) * radius * std::sin(a));
        }
    }
    return line;
}

const Polyline& PartPath(int iLocation)
{
    static const auto paths = [] {
        std::vector<Polyline> made;
        for (int k = 0; k < MapLayout::kLocations; ++k) made.push_back(MakePath(k));
        return made;
    }();
    return paths[static_cast<std::size_t>(std::clamp(iLocation, 0, MapLayout::kLocations - 1))];
}

// The point of a location's path at arc length iArc from its start.
platform::Vector3 AtArc(const Polyline& iPath, float iArc)
{
    const auto next = std::upper_bound(iPath.lengths.begin(), iPath.lengths.end(), iArc);
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(next - iPath.lengths.begin()), 1,
                                                  iPath.points.size() - 1);
    const float span = iPath.lengths[i] - iPath.lengths[i - 1];
    const float t = span > 0 ? std::clamp((iArc - iPath.lengths[i - 1]) / span, 0.0f, 1.0f) : 0;
    return iPath.points[i - 1] + (iPath.points[i] - iPath.points[i - 1]) * t;
}

// Level iLevel and the fraction iAlong of the way to the next level, on its location's path.
platform::Vector3 OnPath(int iLevel, float iAlong)
{
    const int location = iLevel / MapLayout::kLevelsPerLocation;
    const Polyline& path = PartPath(location);
    const float step = path.lengths.back() / MapLayout::kLevelsPerLocation;
    const float arc = (static_cast<float>(iLevel % MapLayout::kLevelsPerLocation) + 0.5f + iAlong) * step;
    if (arc <= path.lengths.back() || location + 1 >= MapLayout::kLocations) return AtArc(path, arc);
    // Across the seam the path runs straight on to the next part's first level.
    const platform::Vector3 from = AtArc(path, arc - iAlong * step);
    const platform::Vector3 to = AtArc(PartPath(location + 1), 0.5f * step);
    return from + (to - from) * iAlong;
}
} // namespace

float MapLayout::PartCentre(int iLocation)
{
    return kLeftEdge + kPartWidth * (static_cast<float>(iLocation) + 0.5f);
}

TLineF MapLayout::PartRange(int iLocation)
{
    // A 2.2 : 1 screen shows 11.9 units either side of its centre.
    constexpr float kWideHalf = 11.9f;
    const float left = kLeftEdge + kPartWidth * static_cast<float>(iLocation);
    return {kWideHalf - left, -kWideHalf - left - kPartWidth - kPartOverlap};
}

platform::Vector3 MapLayout::LevelPosition(int iLevel)
{
    VM_ASSERT(iLevel >= 0 && iLevel < kLevels, "the map has 280 levels");
    return OnPath(std::clamp(iLevel, 0, kLevels - 1), 0);
}

std::vector<platform::Vector3> MapLayout::PathDots(int iLevel)
{
    std::vector<platform::Vector3> dots;
    for (int j = 1; j <= kDotsPerGap; ++j) dots.push_back(OnPath(iLevel, static_cast<float>(j) / (kDotsPerGap + 1)));
    return dots;
}
