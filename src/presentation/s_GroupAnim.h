#pragma once

#include "core/ValueTypes.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

// An idle sway of the objects below it, each on its own phase, range and speed drawn when the
// object first becomes active: a turn about z (doRotate) and a drift in x and y (doMove) of
// sin(phase) around where each object started. The objects are the marked ones
// (onlyTargetedObjects), else the whole subtree without the object itself (automate), else
// the preset tRs. It moves for as long as it is active.
class s_GroupAnim : public platform::Component {
public:
    bool automate = true;
    bool doRotate = true;
    bool doMove = false;
    bool onlyTargetedObjects = false;
    std::vector<platform::Ref<platform::Transform>> tRs;
    std::vector<float> rotateTimes, moveTimes;
    std::vector<float> rotateRanges, rotateSpeeds;
    std::vector<float> moveRangesX, moveRangesY, moveSpeeds;
    std::vector<platform::Vector3> startRotations, startPositions;
    TRange rotateRange{0.1f, 0.15f};
    TRange rotateSpeed{1.5f, 2};
    TRange moveRangeX{0.1f, 0.15f};
    TRange moveRangeY{0.1f, 0.15f};
    TRange moveSpeed{1.5f, 2};
    int count = 0;

protected:
    void Start() override;
    void Update() override;
};
