#pragma once

#include "table/game/GameScreens.h"

namespace platform {
class Transform;
}
class s_BuildingScreen;

// The building screen of location iLocation below iScreenRoot, laid out from the location's
// plan and its art under assets/art/locations/<iLocation>: the background with every
// building, the stages with their build buttons, the mana counter, the map and continue
// buttons, the arrows to the neighbouring locations and the pre-build panel. It holds the
// profile's buildings at once, hidden until shown (at once in building mode).
s_BuildingScreen* MakeBuildingScreen(platform::Transform& iScreenRoot, int iLocation);
// The building screen as the part of every location screen (RegisterGameScreens).
LocationScreenPart BuildingScreenPart();
