#include "audio/SceneMusic.h"

#include "audio/SoundFiles.h"
#include "audio/s_MusicAndAmbience.h"
#include "audio/s_mapAmbience.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace {
struct ScenePlaylist {
    std::string_view prefix;
    std::vector<std::string_view> tracks;
    std::string_view ambience;
};

// Scenes by name, or by prefix for the seven location screens.
const std::vector<ScenePlaylist>& Playlists()
{
    static const std::vector<ScenePlaylist> playlists{
        {"Location_", {"/Music/music_table_0.ogg"}, "/Ambience/ambience_table.ogg"},
        {"MainMenu", {"/Music/music_menu.ogg"}, ""},
        {"Map", {"/Music/music_menu.ogg"}, ""},
    };
    return playlists;
}

// The map's loops over its scroll, from the first location (scroll 1) to the last (-71),
// overlapping a little so one swells as the other fades.
constexpr std::array<TLineF, 4> kMapRanges{{{2, -20}, {-16, -38}, {-34, -56}, {-52, -72}}};
} // namespace

s_MusicAndAmbience* SceneMusic::Add(std::string_view iScene)
{
    for (const ScenePlaylist& scene : Playlists()) {
        if (!iScene.starts_with(scene.prefix)) continue;
        std::vector<platform::AudioClipPtr> clips;
        for (std::string_view track : scene.tracks)
            if (auto clip = SoundFiles::Load(track, true)) clips.push_back(std::move(clip));
        return s_MusicAndAmbience::Create(std::move(clips),
                                          scene.ambience.empty() ? nullptr : SoundFiles::Load(scene.ambience, true));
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
