/*
 * Prepares the sound catalogue at start-up, reports absent loose files if they are expected, and
 * moves on to the next scene.
 */
#include "audio/s_LoadSoundData.h"

#include "audio/SoundFiles.h"
#include "audio/s_Audio.h"
#include "platform/io/Log.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"

#include <system_error>

void s_LoadSoundData::Start()
{
    // Loading happens in here when no catalogue exists yet; the loop below checks for files and
    // loads nothing itself.
    s_Audio& audio = s_Audio::Ensure();
    if (s_Common::loadSoundDataFromExternalFiles)
        for (const TSfxNames::Entry& entry : audio.sfx.Entries()) {
            const std::filesystem::path file = SoundFiles::LoosePath("/Sfx/" + entry.name + ".ogg");
            std::error_code error;
            // A damaged one has been told as it was read.
            if (!std::filesystem::is_regular_file(file, error))
                platform::Log::Error("sound " + file.string() + ": missing; the game's own sound plays");
        }
    s_Loading::LoadAtOnce(kNextScene);
}
