#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class s_BuildButton;
class s_Button;
class s_Panel;

// The small panel that weighs a purchase: the building's icon and price over its build
// button, and the buy button. The cancel key or a click beside it closes it.
class s_preBuildPanel : public platform::Component {
public:
    // Its centre's height on the screen; it stands over the clicked button.
    static constexpr float kPanelY = -2.1f;

    platform::Ref<s_Panel> panel;
    platform::Ref<s_Button> buyButton;
    platform::Ref<platform::GameObject> iconObj;

    void Open(s_BuildButton& iButton);
    // The buy button: the purchase goes ahead and the panel closes.
    void Build();
    s_BuildButton* Button() const { return button.get(); }

private:
    void Closed();

    platform::Ref<s_BuildButton> button;
};
