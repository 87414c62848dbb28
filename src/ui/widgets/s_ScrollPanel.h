#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/widgets/s_Focusable.h"

// A panel dragged up and down with the primary button held: the scrolled object's local y eases
// towards where the drag points, kept between bottomLimit and topLimit. A drag past a limit
// stops there and turns back at once. With the focus, Left and Right scroll a step.
class s_ScrollPanel : public s_Focusable {
public:
    float topLimit = 10;
    float bottomLimit = 0;
    platform::Ref<platform::Transform> scrollObject;

    float Scroll() const { return scroll; }
    bool Step(int iDirection) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    platform::Vector3 dragSavedCoords{};
    float scroll = 0;
    float previousScroll = 0;
    float scrollDelta = 0;
};
