#pragma once

#include "platform/scene/Ref.h"

#include <vector>

class s_Focusable;

// The keyboard focus over a screen's own widgets (a panel has its own, s_Panel): Tab and
// Shift+Tab walk them in the order given, wrapping round, Enter and Space press the focused one.
// A widget that can no longer take the focus gives it up.
class ScreenFocus {
public:
    // This frame's keys over the widgets that can take the focus now (the others are passed
    // over); true when a key moved the focus or pressed.
    bool HandleKeys(const std::vector<s_Focusable*>& iWidgets);
    s_Focusable* Focused() const;

    // The widget iStep places on from iCurrent, wrapping round; from none, the first (forward) or
    // the last (back); null when there are none.
    static s_Focusable* Next(const std::vector<s_Focusable*>& iWidgets, const s_Focusable* iCurrent, int iStep);

private:
    platform::Ref<s_Focusable> focused;
};
