/*
 * Moves the keyboard focus through a screen's widgets and presses the focused one. HandleKeys
 * first filters the list and drops a stale focus, so Next sees only widgets that can take it.
 */
#include "ui/widgets/ScreenFocus.h"

#include "platform/input/Input.h"
#include "ui/widgets/s_Focusable.h"

#include <algorithm>
#include <iterator>

s_Focusable* ScreenFocus::Next(const std::vector<s_Focusable*>& iWidgets, const s_Focusable* iCurrent, int iStep)
{
    if (iWidgets.empty()) return nullptr;
    const int count = static_cast<int>(iWidgets.size());
    const auto at = std::find(iWidgets.begin(), iWidgets.end(), iCurrent);
    int next = iStep > 0 ? 0 : count - 1;
    // The remainder can be negative in C++, hence the added count: stepping -1 from index 0 of 3
    // gives (-1 + 3) % 3 = 2.
    if (at != iWidgets.end()) next = ((static_cast<int>(at - iWidgets.begin()) + iStep) % count + count) % count;
    return iWidgets[static_cast<std::size_t>(next)];
}

s_Focusable* ScreenFocus::Focused() const
{
    return focused.get();
}

bool ScreenFocus::HandleKeys(const std::vector<s_Focusable*>& iWidgets)
{
    using platform::Input;
    using platform::Key;
    std::vector<s_Focusable*> ready;
    std::copy_if(iWidgets.begin(), iWidgets.end(), std::back_inserter(ready),
                 [](const s_Focusable* widget) { return widget && widget->CanFocus(); });
    s_Focusable* current = focused.get();
    if (current && !current->CanFocus()) {
        current->SetFocused(false);
        focused.Reset();
        current = nullptr;
    }
    if (Input::GetKeyDown(Key::Tab)) {
        const bool back = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
        s_Focusable* chosen = Next(ready, current, back ? -1 : 1);
        if (!chosen) return false;
        // Clear before set: with a single ready widget, chosen is current, and the reverse order
        // would leave it unfocused.
        if (current) current->SetFocused(false);
        chosen->SetFocused(true);
        focused = chosen;
        return true;
    }
    if (current && (Input::returnDown() || Input::GetKeyDown(Key::Space))) {
        current->Press();
        return true;
    }
    return false;
}
