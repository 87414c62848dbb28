#pragma once

#include "table/obstacles/s_PlankExplosion.h"

// A burst that bends the picture behind it while it lives: the ice's, and the hammer's blow.
class s_FreezeExplosion : public s_PlankExplosion {
protected:
    void OnBurst() override;
    void OnDestroy() override;

private:
    bool counted = false;
};
