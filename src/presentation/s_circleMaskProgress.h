#pragma once

#include "core/ValueTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A circular progress ring: the mask maskObjTr turns about z to A + (B - A) × progress
// degrees, keeping the x and y angles of this object.
class s_circleMaskProgress : public platform::Component {
public:
    TLineF rotationRange{0, 1};
    platform::Ref<platform::Transform> maskObjTr;

    float Progress() const { return progress; }
    // Clamped into 0..1.
    void SetProgress(float value);

private:
    float progress = 0;
};
