/*
 * Keeps the focus flag and its mark in step, and drops both when the widget is disabled.
 */
#include "ui/widgets/s_Focusable.h"

void s_Focusable::SetFocused(bool value)
{
    focused = value;
    if (auto* mark = focusMark.get()) mark->SetActive(value);
}

bool s_Focusable::CanFocus() const
{
    return isActiveAndEnabled();
}

bool s_Focusable::Step(int)
{
    return false;
}

void s_Focusable::OnDisable()
{
    SetFocused(false);
}
