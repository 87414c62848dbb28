#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

enum class TShowKind { MoveFrom = 0 };

// Brings its object in when it first becomes active. MoveFrom slides the object from startPos
// to where it was placed, over one second shaped by animCurve (time 0..1 to blend 0..1), and
// invokes onFinish the frame after it arrived. Any other kind only invokes onFinish.
class s_ShowObject : public platform::Component {
public:
    using Action = std::function<void()>;

    TShowKind Kind = TShowKind::MoveFrom;
    platform::AnimationCurve animCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    platform::Vector3 startPos;
    std::vector<Action> onFinish;

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();

    platform::Vector3 target;
    float t = 0;
    bool moving = false;
};
