#pragma once

#include <limits>

namespace platform {

// What the next frame has to do, as the runtime sees it between frames: a window sleeps on
// it, scripted backends run every frame whatever it says.
struct FrameDemand {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Work waits for the next frame: an awake Update, a routine waiting for a frame, a Start,
    // or a change made after the drawing.
    bool now = false;
    // Otherwise the real seconds, from the start of the last frame, until the first timed
    // routine is due; kNever when only input can wake the game.
    double wakeIn = kNever;
};

} // namespace platform
