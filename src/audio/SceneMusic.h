#pragma once

#include <string_view>

class s_MusicAndAmbience;
class s_mapAmbience;

// Each scene's music and ambience as the game sets them up.
class SceneMusic {
public:
    // The music object of the scene: the location screens play the table's playlist over
    // its ambience, the main menu and the map the menu's piece. Null for a scene without
    // music (start-up, splash, loading).
    static s_MusicAndAmbience* Add(std::string_view iScene);
    // The map's four loops, each over a quarter of its scroll (1 down to -71).
    static s_mapAmbience* AddMapAmbience();
};
