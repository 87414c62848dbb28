#pragma once

#include "platform/math/Vector.h"

namespace platform {

class Scene;

// A scene of the platform's own, to see drawing work on a new machine: cards from the art
// folder turned in 3D, sorted and tinted squares, a glow, sparks and text in English,
// Russian and German, and a chime each time the turning card starts a turn. Escape quits. The smoke test probes the
// points below.
class SampleScene {
public:
    static constexpr const char* kName = "Sample";

    static void Build(Scene& scene);

    static constexpr Color kBackground{0.07f, 0.22f, 0.16f, 1};
    // A blue square drawn above a red one by sorting order although it comes first.
    static constexpr Vector2 kOrderOverlap{-5.75f, -1.75f};
    // A green square inside a sorting group above an ungrouped magenta one of lower order.
    static constexpr Vector2 kGroupOverlap{-2.25f, -1.75f};
    // A white square tinted yellow at half alpha.
    static constexpr Vector2 kTinted{1, -1.9f};
    // A white unit square turned 60 degrees about its vertical axis: half as wide.
    static constexpr Vector2 kTurnedCentre{4, -1.9f};
    // The title and the three language lines, as boxes (centre, size).
    static constexpr Vector2 kTitleCentre{0, 4.4f};
    static constexpr Vector2 kLineCentres[3]{{-6, -4.3f}, {0, -4.3f}, {6, -4.3f}};
    static constexpr Vector2 kLineBox{5.6f, 1.3f};
};

} // namespace platform
