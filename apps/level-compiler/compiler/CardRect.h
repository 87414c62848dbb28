#pragma once

#include "platform/math/Vector.h"
#include "table/level/s_levelData.h"

#include <array>

namespace levels {

// A card at scale 1, in world units (160 x 224 px at 100 px per unit).
inline constexpr float kCardWidth = 1.6f;
inline constexpr float kCardHeight = 2.24f;

// What the table may use: the 19.2 x 10.8 view centred on the origin, above the strip at the
// bottom where the deck, the open pile and the wild-card row lie.
inline constexpr float kTableLeft = -9.6f;
inline constexpr float kTableRight = 9.6f;
inline constexpr float kTableTop = 5.4f;
inline constexpr float kTableBottom = -2.2f;

// The outline of a table card as drawn: its rectangle scaled, then turned about the view axis.
struct CardRect {
    std::array<platform::Vector2, 4> corners;

    static CardRect Of(const s_cardData& card);

    // True when the two outlines share an area deeper than `depth` across every separating
    // direction; cards that merely touch along an edge do not overlap.
    bool Overlaps(const CardRect& other, float depth) const;

    platform::Vector2 Min() const;
    platform::Vector2 Max() const;
};

} // namespace levels
