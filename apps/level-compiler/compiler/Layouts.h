#pragma once

#include <vector>

// Generators that lay out a whole group from a few numbers, so a designer need not type every
// coordinate. Each returns its cards bottom first: later cards lie on earlier ones.
namespace levels {

struct Placement {
    float x = 0;
    float y = 0;
    // Degrees added to the card's own rotation.
    float turn = 0;
};

// Peaks side by side on one shared base row centred on (x, y): a peak of `rows` rows has one
// card at its tip and rows - 1 at its widest row above the base; the base row lies on top.
// Three peaks of four rows give 3 + 6 + 9 + 10 cards.
std::vector<Placement> Peaks(float x, float y, int peaks, int rows, float dx, float dy);

// One card at the top widening by one card per row down to `rows` cards on the base row,
// which is centred on (x, y) and lies on top.
std::vector<Placement> Pyramid(float x, float y, int rows, float dx, float dy);

// A pile of `count` cards from (x, y), each next one shifted by (dx, dy) and turned the other
// way by `turn` degrees; only the last lies open.
std::vector<Placement> Pile(float x, float y, int count, float dx, float dy, float turn);

} // namespace levels
