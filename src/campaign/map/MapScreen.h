#pragma once

namespace platform {
class Runtime;
}

// Registers the campaign map as the screen "Map" (s_Map::kScreen): its camera, music and
// ambience, the landscape with its levels and path, the counters and buttons, the pre-start
// and exit panels.
void RegisterMapScreen(platform::Runtime& runtime);
