#include "audio/SceneMusic.h"

#include "audio/SoundFiles.h"
#include "audio/s_MusicAndAmbience.h"
#include "audio/s_mapAmbience.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace {
// The pieces, in soundtrack order; the titles are the extras' (English) track titles.
constexpr std::string_view kVelmoria = "/Music/music_velmoria.ogg";            // "Velmoria"
constexpr std::string_view kOldRoad = "/Music/music_the_old_road.ogg";         // "The Old Road"
constexpr std::string_view kMarsh = "/Music/music_mist_over_the_marsh.ogg";    // "Mist over the Marsh"
constexpr std::string_view kSpidersWood = "/Music/music_the_spiders_wood.ogg"; // "The Spider's Wood"
constexpr std::string_view kLanterns = "/Music/music_lanterns.ogg";            // "Lanterns"
constexpr std::string_view kStoneAndRoot = "/Music/music_stone_and_root.ogg";  // "Stone and Root"
constexpr std::string_view kHomecoming = "/Music/music_homecoming.ogg";        // "Homecoming"

struct ScenePlaylist {
    std::string_view scene;
    std::vector<std::string_view> tracks;
    std::string_view ambience;
};

// Every location plays its own piece first and the table's after it. The harbour town comes
// home, the forest is the spider's, the desert market lies on the old road, the marsh and the
// ice fortress share the still, misty piece, and the sky citadel ends on the main theme.
const std::vector<ScenePlaylist>& Playlists()
{
    static const std::vector<ScenePlaylist> playlists{
        {"MainMenu", {kVelmoria}, ""},
        {"Map", {kOldRoad}, ""},
        {"Location_0", {kHomecoming, kLanterns}, "/Ambience/ambience_location_0.ogg"},
        {"Location_1", {kSpidersWood, kLanterns}, "/Ambience/ambience_location_1.ogg"},
        {"Location_2", {kStoneAndRoot, kLanterns}, "/Ambience/ambience_location_2.ogg"},
        {"Location_3", {kOldRoad, kLanterns}, "/Ambience/ambience_location_3.ogg"},
        {"Location_4", {kMarsh, kLanterns}, "/Ambience/ambience_location_4.ogg"},
        {"Location_5", {kMarsh, kLanterns}, "/Ambience/ambience_location_5.ogg"},
        {"Location_6", {kVelmoria, kLanterns}, "/Ambience/ambience_location_6.ogg"},
    };
    return playlists;
}

// The map's loops over its scroll, from the first location (scroll 1) to the last (-71),
// overlapping a little so one swells as the other fades.
constexpr std::array<TLineF, 4> kMapRanges{{{2, -20}, {-16, -38}, {-34, -56}, {-52, -72}}};
} // namespace

const std::array<std::string_view, 7>& SceneMusic::Soundtrack()
{
    static constexpr std::array<std::string_view, 7> tracks{kVelmoria, kOldRoad,      kMarsh,     kSpidersWood,
                                                            kLanterns, kStoneAndRoot, kHomecoming};
    return tracks;
}

s_MusicAndAmbience* SceneMusic::Add(std::string_view iScene)
{
    for (const ScenePlaylist& scene : Playlists()) {
        if (iScene != scene.scene) continue;
        std::vector<platform::AudioClipPtr> clips;
        for (std::string_view track : scene.tracks)
            if (auto clip = SoundFiles::Load(track, true)) clips.push_back(std::move(clip));
        // A location's game screen starts its music when it is made.
        return s_MusicAndAmbience::Create(std::move(clips),
                                          scene.ambience.empty() ? nullptr : SoundFiles::Load(scene.ambience, true),
                                          !iScene.starts_with("Location_"));
    }
    return nullptr;
}

s_mapAmbience* SceneMusic::AddMapAmbience()
{
    auto* object = platform::GameObject::Create("MapAmbience");
    object->SetActive(false);
    auto* map = object->AddComponent<s_mapAmbience>();
    for (size_t i = 0; i < map->ambiences.size(); ++i) {
        const std::string name = "ambience_map_" + std::to_string(i);
        auto* source = platform::GameObject::Create(name, &object->transform())->AddComponent<platform::AudioSource>();
        source->SetGroup(platform::MixerGroup::Ambience);
        source->SetLoop(true);
        source->SetVolume(0);
        source->SetClip(SoundFiles::Load("/Ambience/" + name + ".ogg", true));
        map->ambiences[i] = source;
        map->poses[i] = kMapRanges[i];
    }
    object->SetActive(true);
    return map;
}
