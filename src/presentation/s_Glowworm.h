#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

// A light that wanders around where it was placed: x on a cosine, y on a sine, each with its
// own range (0.5..1) and speed (0.2..0.4, either way), drawn again each time its wave comes
// round. `speed` and `range` scale both axes. It moves for as long as it is active.
class s_Glowworm : public platform::Component {
public:
    float speed = 1;
    float range = 1;

protected:
    void Start() override;
    void Update() override;

private:
    void DrawX();
    void DrawY();

    float rangeX = 0, rangeY = 0;
    float speedX = 0, speedY = 0;
    float timeX = 0, timeY = 0;
    platform::Vector2 startPos;
};
