#pragma once

#include "table/obstacles/s_CardAnimEnd.h"

// The end of a lock's opening clip: one lock fewer.
class s_UnlockCardAnim : public s_CardAnimEnd {
public:
    void FinishAnim() override;
};
