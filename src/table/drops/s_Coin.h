#pragma once

#include "table/drops/s_Drop.h"

// A coin: pays s_Const::bonusCoins into the purse, spinning on its way to the coin counter.
class s_Coin : public s_Drop {
protected:
    platform::Vector3 Scatter() const override;
    const TSfxNames::Source& Sound() const override;
    platform::Ref<platform::Transform> Target() const override;
    float Speed() const override;
    float Swell() const override;
    void Turn(float t, float dt, bool left) override;
    void Pay() override;
};
