#pragma once

#include "velmoria-tool/json/RecordJson.h"

namespace tool {

// What the campaign screens show, beside the table: "scene" (the screen's name), "message"
// (the open message's name or null) and "map" (null off the map; else every level's status
// and stars, the progress shown, the scroll, whether the opening still runs, and the
// pre-start and exit panels).
Json MapState();

} // namespace tool
