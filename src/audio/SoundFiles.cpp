/*
 * Turns a sound's path into a clip, letting a loose file win over the game's own. Load tries
 * LoadLoose first and goes on to the own folder on null, whether the loose file was absent or
 * unreadable. Both ways end in Open, which logs a failure once per file, using a shared set of
 * reported paths that a reset of the statics empties.
 */
#include "audio/SoundFiles.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/scene/Statics.h"

#include <set>
#include <string>

namespace {
std::set<std::string>& Reported()
{
    static std::set<std::string> reported;
    return reported;
}

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { Reported().clear(); });
    return true;
}();

// A path below one of the sound folders; iPath begins with a slash.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view iPath)
{
    // Joining a path that starts with a slash would discard the folder, so relative_path strips it
    // first.
    return folder / std::filesystem::path(iPath).relative_path();
}

platform::AudioClipPtr Open(const std::filesystem::path& file, bool iStream)
{
    auto clip = iStream ? platform::AudioClip::StreamOgg(file) : platform::AudioClip::LoadOgg(file);
    if (clip) return *clip;
    // A sound that fails fails the same way each time it is asked for: say so once.
    if (Reported().insert(file.string()).second)
        platform::Log::Error("sound " + file.string() + ": " + clip.ErrorMessage());
    return nullptr;
}
} // namespace

std::filesystem::path SoundFiles::LooseFolder()
{
    return platform::Paths::GameDataFolder() / "Sound And Music";
}

std::filesystem::path SoundFiles::OwnFolder()
{
    return platform::Paths::GameDataFolder() / "sound";
}

std::filesystem::path SoundFiles::LoosePath(std::string_view iPath)
{
    return Below(LooseFolder(), iPath);
}

platform::AudioClipPtr SoundFiles::LoadLoose(std::string_view iPath, bool iStream)
{
    const std::filesystem::path file = LoosePath(iPath);
    std::error_code error;
    // With the error code, a check that fails counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return Open(file, iStream);
}

platform::AudioClipPtr SoundFiles::Load(std::string_view iPath, bool iStream)
{
    if (auto loose = LoadLoose(iPath, iStream)) return loose;
    return Open(Below(OwnFolder(), iPath), iStream);
}
