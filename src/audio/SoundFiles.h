#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <string_view>

// Where the game's sounds come from. A loose file in the data folder's "Sound And Music"
// wins over the game's own one in "sound", both found by the same path below them
// ("/Sfx/sfx_card_match.ogg"). Every file that is missing or damaged is logged once per run.
class SoundFiles {
public:
    // <game data folder>/Sound And Music.
    static std::filesystem::path LooseFolder();
    // <game data folder>/sound.
    static std::filesystem::path OwnFolder();
    // Where the loose file of iPath (beginning with a slash) would be.
    static std::filesystem::path LoosePath(std::string_view iPath);

    // The clip at iPath (beginning with a slash), loose file first. A damaged loose file is
    // logged and the game's own file is used instead. Null when neither can be read.
    static platform::AudioClipPtr Load(std::string_view iPath, bool iStream = false);
    // Only the loose file: null (and nothing logged) when there is none; null and logged
    // when it is damaged.
    static platform::AudioClipPtr LoadLoose(std::string_view iPath, bool iStream = false);
};
