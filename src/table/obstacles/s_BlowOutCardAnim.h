#pragma once

#include "table/obstacles/s_CardAnimEnd.h"

// The end of the fire's blow-out clip: the card is no longer burning.
class s_BlowOutCardAnim : public s_CardAnimEnd {
public:
    void FinishAnim() override;
};
