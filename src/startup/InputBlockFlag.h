#pragma once

#include "startup/InputClaim.h"

// s_Common::inputIsBlocked: reads as "some claim is held". Writing it takes or releases the
// one claim shared by the callers that still set the flag directly, so their writes release
// only their own block, never another holder's.
class InputBlockFlag {
public:
    operator bool() const { return InputClaim::AnyHeld(); }
    InputBlockFlag& operator=(bool iBlocked);

private:
    InputClaim shared;
};
