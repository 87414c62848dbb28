#pragma once

#include "core/TBonus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}
class s_Button;

// One in-play bonus of the panel: its charge and the button that fires it. Charging shows at
// once.
class s_GuiBonus : public platform::Component {
public:
    TBonus kind = TBonus::CardChanger;
    // Shown while the bonus is charged.
    platform::Ref<platform::GameObject> activeObj;
    // Shown while the bonus is not bought.
    platform::Ref<platform::GameObject> buyBlock;
    platform::Ref<s_Button> buyButton;
    platform::Ref<s_Button> activateButton;

    float Progress() const { return progress; }
    // Clamped to at most 1; a full charge makes the bonus ready.
    void SetProgress(float iProgress);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    void SetProgressInstant(float iProgress);
    void ResetProgress();
    // Shows the bonus as bought or not for the current difficulty.
    void Initialize();
    // Fires the bonus; its button is offered only while it is charged. The card changer and
    // the shuffle empty the charge at once, the lightning once a bolt finds a card, the
    // asteroid once it is spent on one.
    void Activate();

private:
    float progress = 0;
    bool isActive = false;
};
