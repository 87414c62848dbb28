#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A widget the keyboard can reach: its panel moves the focus over these in hierarchy order
// (Tab, arrows) and presses the focused one (Enter, Space). The focus mark, when set, is shown
// exactly while the widget has the focus.
class s_Focusable : public platform::Component {
public:
    platform::Ref<platform::GameObject> focusMark;

    bool Focused() const { return focused; }
    void SetFocused(bool value);
    // Shown, enabled and not refusing input: the focus may rest here.
    virtual bool CanFocus() const;
    // Enter or Space on the focused widget; a slider has nothing to press.
    virtual void Press() {}
    // Left (-1) or Right (+1) on the focused widget; false when it has no use for them, and
    // the arrow then moves the focus.
    virtual bool Step(int iDirection);
    // A text field: Space is typed into it, not a press.
    virtual bool TakesTyping() const { return false; }

protected:
    void OnDisable() override;

private:
    bool focused = false;
};
