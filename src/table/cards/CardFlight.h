#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <functional>

namespace platform {
class Transform;
}
class s_LevelCard;

// The flight of a card across the table: a quadratic Bézier from where it starts over a control
// point to a place that may move while it flies, quick at first and slowing into the end. A play
// onto the open pile, a wild card into the row or onto the pile, and what later flies the same
// way (undo, coins, bonuses) all use it.
class CardFlight {
public:
    // Where a flight ends: a place followed while the card flies, or a fixed point. A followed
    // place that is destroyed mid-flight ends the flight at the fixed point.
    struct Target {
        platform::Ref<platform::Transform> follow;
        platform::Vector3 point{};

        platform::Vector3 Position() const;
    };

    // Cards rest on the open pile and in the row at the size the deck builds them, so a flight
    // there ends at that size.
    static constexpr platform::Vector3 kEndScale{1, 1, 1};

    // The open pile's place, followed.
    static Target PilePlace();
    static Target At(platform::Vector3 point) { return {{}, point}; }

    // The frame time table flights and the deal's delays run on: the game's, or twice it with
    // the fast animations of the settings.
    static float FrameTime();
    // Waits this much flight time, frame by frame: frame times are summed, as the deal's and the
    // fall-away's delays count them.
    static platform::Routine Delay(float seconds);
    // The control point of a flight that starts at A: above it, a little to one side.
    static platform::Vector3 Control(platform::Vector3 A);
    // One frame's step of t towards 1.
    static float Step(float t, float dt);
    // The same step at another speed: lead of it moves t on steadily, all of it eases t into 1.
    static float Step(float t, float dt, float speed, float lead);

    // What else a flight changes each frame, given its t.
    using EachFrame = std::function<void(float t)>;

    // Flies the card from A over B to the target, from startScale to endScale with a swell
    // mid-way, its world angles going from fromAngles to toAngles with one full turn about the
    // view axis on top. Ends early, without touching anything, when the card is destroyed.
    static platform::Routine Fly(s_LevelCard& card, platform::Vector3 A, platform::Vector3 B,
                                 platform::Vector3 startScale, Target target, platform::Vector3 fromAngles = {},
                                 platform::Vector3 toAngles = {}, platform::Vector3 endScale = kEndScale,
                                 EachFrame onStep = {});
};
