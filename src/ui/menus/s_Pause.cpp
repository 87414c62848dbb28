/*
 * Opens the current screen's in-game menu from a static call, logging a warning if there is none
 * and leaving a menu that is already open alone.
 */
#include "ui/menus/s_Pause.h"

#include "platform/io/Log.h"
#include "ui/menus/s_IGM.h"

void s_Pause::Awake()
{
    instance = this;
}

void s_Pause::IGM()
{
    s_Pause* pause = instance.get();
    s_IGM* menu = pause ? pause->sIgm.get() : nullptr;
    if (!menu) {
        platform::Log::Warning("this screen has no in-game menu");
        return;
    }
    if (!menu->IsOpen()) menu->Open();
}
