/*
 * Hands a press on the name field to its entry's Apply, or does nothing without an entry.
 */
#include "ui/menus/s_NameField.h"

#include "ui/menus/s_EnterName.h"

void s_NameField::Press()
{
    if (auto* owner = entry.get()) owner->Apply();
}
