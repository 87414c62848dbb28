/*
 * Turns a table card into the four corners of its drawn outline and answers geometric questions
 * about that outline. Of builds the corners from the card's scale, rotation and position; Overlaps
 * projects two outlines on the edge directions of both, while Min and Max give the upright box
 * around one. The corner order that Of sets is a shared rule: Axes takes corners 1 and 3 to be the
 * neighbours of corner 0.
 */
#include "level-compiler/compiler/CardRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace levels {

namespace {

// The extent of a rectangle's corners along one direction.
std::pair<float, float> Project(const CardRect& rect, platform::Vector2 axis)
{
    float lo = platform::Vector2::Dot(rect.corners[0], axis);
    float hi = lo;
    for (const auto& corner : rect.corners) {
        const float d = platform::Vector2::Dot(corner, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}

// The two edge directions of a rectangle; they are its only separating axes.
std::array<platform::Vector2, 2> Axes(const CardRect& rect)
{
    const auto along = rect.corners[1] - rect.corners[0];
    const auto across = rect.corners[3] - rect.corners[0];
    // Unit length keeps projections in world units, so they compare with a depth. An edge of zero
    // length would divide by zero, so a card's scale must not be 0.
    return {along / along.Magnitude(), across / across.Magnitude()};
}

} // namespace

CardRect CardRect::Of(const s_cardData& card)
{
    // At scale 0.8 the half width is 0.64 and the half height 0.896.
    const float hw = kCardWidth * card.scale.x * 0.5f;
    const float hh = kCardHeight * card.scale.y * 0.5f;
    const float angle = card.rotation.z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const platform::Vector2 centre{card.position.x, card.position.y};
    const auto turn = [&](float x, float y) { return centre + platform::Vector2{x * c - y * s, x * s + y * c}; };
    return {{turn(-hw, -hh), turn(hw, -hh), turn(hw, hh), turn(-hw, hh)}};
}

bool CardRect::Overlaps(const CardRect& other, float depth) const
{
    for (const auto* rect : {this, &other}) {
        for (const auto axis : Axes(*rect)) {
            const auto [aLo, aHi] = Project(*this, axis);
            const auto [bLo, bHi] = Project(other, axis);
            // Spans 0..1 and 0.9..2 share 0.1. One direction that shares `depth` or less is enough
            // to part the cards.
            if (std::min(aHi, bHi) - std::max(aLo, bLo) <= depth) return false;
        }
    }
    return true;
}

platform::Vector2 CardRect::Min() const
{
    platform::Vector2 m = corners[0];
    for (const auto& corner : corners) m = {std::min(m.x, corner.x), std::min(m.y, corner.y)};
    return m;
}

platform::Vector2 CardRect::Max() const
{
    platform::Vector2 m = corners[0];
    for (const auto& corner : corners) m = {std::max(m.x, corner.x), std::max(m.y, corner.y)};
    return m;
}

} // namespace levels
