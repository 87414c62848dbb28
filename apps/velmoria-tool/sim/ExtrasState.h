#pragma once

#include "velmoria-tool/json/RecordJson.h"

#include <string>

namespace tool {

// What the extras of the main menu show: null off the main menu; else the open panel
// ("chooser", "ost", "wallpapers", "characters" or null), the wallpaper and character shown,
// the soundtrack piece playing (or null), the copies' folder and the last folder shown.
Json ExtrasState(const std::string& iFolderShown);

} // namespace tool
