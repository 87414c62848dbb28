/*
 * Slides the object along a curve to its placed position, then calls the finish actions.
 */
#include "presentation/s_ShowObject.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

void s_ShowObject::Start()
{
    if (Kind != TShowKind::MoveFrom) {
        Finish();
        return;
    }
    // Must be read before the next line overwrites the placed position.
    target = transform().localPosition();
    transform().SetLocalPosition(startPos);
    moving = true;
}

void s_ShowObject::Update()
{
    if (!moving) return;
    if (t >= 1) {
        Finish();
        return;
    }
    t = std::min(1.0f, t + platform::Time::deltaTime());
    transform().SetLocalPosition(platform::Vector3::Lerp(startPos, target, animCurve.Evaluate(t)));
}

void s_ShowObject::Finish()
{
    // Cleared before the actions run, so a later Update does not finish again.
    moving = false;
    // At rest once it has arrived.
    KeepAwake(false);
    for (const auto& action : onFinish) action();
}
