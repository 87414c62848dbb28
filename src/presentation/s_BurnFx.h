#pragma once

#include "presentation/s_MaskFx.h"

// Burns over its mask for as long as it is active: an emission every frame once
// emissionDelay has passed since the last. A mask with no shape needs no frames.
class s_BurnFx : public s_MaskFx {
protected:
    void Start() override;
    void Update() override;
};
