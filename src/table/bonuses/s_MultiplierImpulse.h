#pragma once

#include "platform/math/Vector.h"

// The spark that carries a cashed combo's multiplier to its caption.
class s_MultiplierImpulse {
public:
    s_MultiplierImpulse() = delete;
    // From iA, the deck's middle, to the multiplier caption.
    static void CreateImpulse(platform::Vector3 iA);
};
