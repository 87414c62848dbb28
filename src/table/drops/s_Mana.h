#pragma once

#include "table/drops/s_Drop.h"

// A mana bottle: pays 1 mana, turning once about itself on its way to the mana counter.
class s_Mana : public s_Drop {
protected:
    platform::Vector3 Scatter() const override;
    const TSfxNames::Source& Sound() const override;
    platform::Ref<platform::Transform> Target() const override;
    float Speed() const override;
    float Swell() const override;
    void Turn(float t, float dt, bool left) override;
    void Pay() override;

private:
    // The bottle leaves turned like its card; the one turn is counted from there.
    bool turning = false;
    float startAngle = 0;
};
