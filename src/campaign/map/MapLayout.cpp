#include "campaign/map/MapLayout.h"

#include "platform/diag/Assert.h"
#include <algorithm>

#include <array>
#include <cmath>
#include <numbers>

namespace {
// The serpentine of one part: six half waves, so it leaves a part as it entered it.
constexpr int kHalfWaves = 6;
constexpr float kAmplitude = 2.6f;
constexpr float kMiddle = -0.4f;
// Points of the curve per part, for its arc length.
constexpr int kSamples = 1200;

float CurveY(float iX)
{
    const float u = (iX - MapLayout::kPathLeft) / MapLayout::kPathWidth;
    return kMiddle + kAmplitude * std::sin(std::numbers::pi_v<float> * kHalfWaves * u);
}

// The arc length from a part's left edge at each sample, the same for every part.
const std::array<float, kSamples + 1>& ArcLengths()
{
    static const auto lengths = [] {
        std::array<float, kSamples + 1> arc{};
        const float step = MapLayout::kPathWidth / kSamples;
        for (int i = 1; i <= kSamples; ++i) {
            const float x0 = MapLayout::kPathLeft + step * static_cast<float>(i - 1);
            const float dy = CurveY(x0 + step) - CurveY(x0);
            arc[static_cast<std::size_t>(i)] = arc[static_cast<std::size_t>(i - 1)] + std::hypot(step, dy);
        }
        return arc;
    }();
    return lengths;
}

// The point of the path at arc length iArc from the first part's left edge.
platform::Vector3 AtArc(float iArc)
{
    const auto& arc = ArcLengths();
    const float partLength = arc.back();
    const float part = std::floor(iArc / partLength);
    const float within = iArc - part * partLength;
    std::size_t i = 1;
    while (i < kSamples && arc[i] < within) ++i;
    const float t = (within - arc[i - 1]) / (arc[i] - arc[i - 1]);
    const float step = MapLayout::kPathWidth / kSamples;
    const float x = MapLayout::kPathLeft + step * (static_cast<float>(i - 1) + t);
    return {x + part * MapLayout::kPathWidth, CurveY(x), 0};
}

float LevelArc(float iLevel)
{
    return (iLevel + 0.5f) * ArcLengths().back() / MapLayout::kLevelsPerLocation;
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
    return AtArc(LevelArc(static_cast<float>(std::clamp(iLevel, 0, kLevels - 1))));
}

std::vector<platform::Vector3> MapLayout::PathDots(int iLevel)
{
    std::vector<platform::Vector3> dots;
    for (int j = 1; j <= kDotsPerGap; ++j)
        dots.push_back(AtArc(LevelArc(static_cast<float>(iLevel) + static_cast<float>(j) / (kDotsPerGap + 1))));
    return dots;
}
