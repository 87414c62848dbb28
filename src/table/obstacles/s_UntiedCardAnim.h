#pragma once

#include "table/obstacles/s_CardAnimEnd.h"

// The end of a rope's untying clip: the card may be played again. The rope was counted off
// when the clip began.
class s_UntiedCardAnim : public s_CardAnimEnd {
public:
    void FinishAnim() override;
};
