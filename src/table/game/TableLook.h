#pragma once

#include "platform/render/Sprite.h"

// Each location lays its table in its own cloth and wood: the felt under the cards and the
// tabletop a screen shows beyond it, drawn with the location's art.
class TableLook {
public:
    TableLook() = delete;

    // The 19.2 x 10.8 table with its thin rim.
    static platform::SpritePtr Felt(int iLocation);
    // A piece of tabletop 19.4 x 14.88 units, or 19.4 x 31.2 when tall; its grain repeats so
    // pieces side by side join without a seam.
    static platform::SpritePtr Tabletop(int iLocation, bool iTall);
};
