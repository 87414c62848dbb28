#pragma once

#include "velmoria-tool/json/RecordJson.h"

namespace tool {

// The table as the simulation reports it: the level, every table card in group order, the
// deck (its last card is turned next), the open pile (its last card is the target), the row,
// and the counters of the play. Numbers and enumerations as in the level JSON. Later rules
// add members; none is renamed.
Json GameState();

} // namespace tool
