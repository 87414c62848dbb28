/*
 * Computes card places for three layouts from a few numbers. Rows are centred by half steps, and
 * the order of the results matters, since callers stack later cards on earlier ones.
 */
#include "level-compiler/compiler/Layouts.h"

namespace levels {

std::vector<Placement> Peaks(float x, float y, int peaks, int rows, float dx, float dy)
{
    // Neighbouring peaks share a base card: 3 peaks of 4 rows need 3 * 3 + 1 = 10.
    const int base = peaks * (rows - 1) + 1;
    // Column c of the base row sits at x + (c - (base - 1) / 2) dx; upper rows sit between.
    const auto column = [&](float c) { return x + (c - static_cast<float>(base - 1) * 0.5f) * dx; };
    std::vector<Placement> out;
    // Starts at the tips, r = rows - 1; each row up moves half a step right to sit between the
    // cards below.
    for (int r = rows - 1; r >= 1; --r)
        for (int p = 0; p < peaks; ++p)
            for (int k = 0; k < rows - r; ++k)
                out.push_back({column(static_cast<float>(p * (rows - 1) + k) + static_cast<float>(r) * 0.5f),
                               y + static_cast<float>(r) * dy, 0});
    for (int c = 0; c < base; ++c) out.push_back({column(static_cast<float>(c)), y, 0});
    return out;
}

std::vector<Placement> Pyramid(float x, float y, int rows, float dx, float dy)
{
    std::vector<Placement> out;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k <= r; ++k)
            out.push_back({x + (static_cast<float>(k) - static_cast<float>(r) * 0.5f) * dx,
                           y + static_cast<float>(rows - 1 - r) * dy, 0});
    return out;
}

std::vector<Placement> Pile(float x, float y, int count, float dx, float dy, float turn)
{
    std::vector<Placement> out;
    // Even cards turn by -turn, odd ones by turn.
    for (int i = 0; i < count; ++i)
        out.push_back({x + static_cast<float>(i) * dx, y + static_cast<float>(i) * dy, i % 2 == 0 ? -turn : turn});
    return out;
}

} // namespace levels
