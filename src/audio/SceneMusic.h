#pragma once

#include <array>
#include <string_view>

class s_MusicAndAmbience;
class s_mapAmbience;

// Each scene's music and ambience as the game sets them up.
class SceneMusic {
public:
    // The soundtrack's seven pieces, below the sound folder, in the order of the extras' track
    // titles ("extras_ost_track_<i>" of the text tables).
    static const std::array<std::string_view, 7>& Soundtrack();

    // The music object of the scene: the main menu plays the main theme, the map its road
    // tune, and each location screen its own piece, then the table's, over its own ambience.
    // A location's music waits for its game screen to start it. Null for a scene without music
    // (start-up, splash, loading).
    static s_MusicAndAmbience* Add(std::string_view iScene);
    // The map's four loops, each over a quarter of its scroll (1 down to -71).
    static s_mapAmbience* AddMapAmbience();
};
