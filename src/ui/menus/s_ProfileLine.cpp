/*
 * Hands a press to the profile list as a click on this line, or does nothing without a list.
 */
#include "ui/menus/s_ProfileLine.h"

#include "ui/menus/s_ChoosePlayer.h"

void s_ProfileLine::Press()
{
    if (auto* owner = list.get()) owner->ClickLine(line);
}
