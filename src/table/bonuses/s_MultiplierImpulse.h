#pragma once

#include "platform/math/Vector.h"

// The spark that carries a cashed combo's multiplier to its caption.
class s_MultiplierImpulse {
public:
    s_MultiplierImpulse() = delete;
    // The spark and its flight come with the bonuses; until then nothing flies.
    static void CreateImpulse(platform::Vector3 iA);
};
