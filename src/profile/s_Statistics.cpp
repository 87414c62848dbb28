/*
 * Counts play results for each difficulty and keeps them in a text file beside the profile they
 * belong to. One profile's figures are cached at a time; the cache remembers its file and is read
 * again when lastProfile leads to another one. Booking a level changes the cache and writes the
 * whole file at once, while reading the figures writes nothing.
 */
#include "profile/s_Statistics.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/SettingsText.h"
#include "platform/scene/Statics.h"
#include "profile/s_SaveData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

using Figures = std::array<TPlayStatistics, s_Statistics::kDifficulties>;

// The file's keys: "<difficulty>.<figure>", e.g. "0.levelsPlayed".
constexpr std::array kFields{
    std::pair{"levelsPlayed", &TPlayStatistics::levelsPlayed},
    std::pair{"levelsCleared", &TPlayStatistics::levelsCleared},
    std::pair{"streak", &TPlayStatistics::streak},
    std::pair{"bestStreak", &TPlayStatistics::bestStreak},
    std::pair{"bestCombo", &TPlayStatistics::bestCombo},
    std::pair{"cardsPlayed", &TPlayStatistics::cardsPlayed},
};

std::string Key(std::size_t iDifficulty, const char* iField)
{
    return std::to_string(iDifficulty) + "." + iField;
}

// The path is kept with the figures so that Current can tell when they belong to another profile.
struct Loaded {
    fs::path file;
    Figures figures{};
};
std::optional<Loaded> loaded;

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { loaded.reset(); });
    return true;
}();

Figures Read(const fs::path& iFile)
{
    Figures figures{};
    if (!platform::Files::FileExists(iFile)) return figures;
    auto text = platform::Files::ReadText(iFile);
    platform::SettingsText::Parsed parsed;
    if (text) parsed = platform::SettingsText::Parse(*text);
    // A read error and refused text are treated alike: the file is moved aside, so the next write
    // does not replace it, and counting starts from zero.
    if (!text || !parsed.refused.empty()) {
        const std::string why = text ? parsed.refused : text.ErrorMessage();
        const fs::path kept = iFile.string() + ".bad";
        // With an error code the rename reports failure instead of throwing, and the log then
        // leaves out the kept file.
        std::error_code failed;
        fs::rename(iFile, kept, failed);
        platform::Log::Error("the statistics " + iFile.string() + " cannot be read (" + why +
                             "); they count from zero" +
                             (failed ? std::string() : ", the old file is kept as " + kept.string()));
        return figures;
    }
    for (std::size_t d = 0; d < figures.size(); ++d)
        for (const auto& [name, field] : kFields) {
            const auto found = parsed.values.find(Key(d, name));
            // A missing key leaves its figure at zero, as does a value that is not an integer; a
            // negative one is raised to zero.
            if (found == parsed.values.end()) continue;
            if (const int* value = std::get_if<int>(&found->second)) figures[d].*field = std::max(0, *value);
        }
    return figures;
}

platform::Result<void> Write(const Loaded& iLoaded)
{
    platform::SettingsText::Values values;
    for (std::size_t d = 0; d < iLoaded.figures.size(); ++d)
        for (const auto& [name, field] : kFields) values[Key(d, name)] = iLoaded.figures[d].*field;
    auto written = platform::Files::WriteText(iLoaded.file, platform::SettingsText::Print(values));
    if (!written) platform::Log::Error(written.ErrorMessage());
    return written;
}

} // namespace

fs::path s_Statistics::FileFor(const fs::path& iProfileFile)
{
    fs::path file = iProfileFile;
    // "profile-2.sav" becomes "profile-2.stats" in the same folder, which the "*.sav" profile
    // listing passes over.
    return file.replace_extension(".stats");
}

std::array<TPlayStatistics, s_Statistics::kDifficulties>& s_Statistics::Current()
{
    const fs::path profile = s_SaveData::lastProfile.empty() ? s_SaveData::FirstProfilePath()
                                                             : fs::path(s_SaveData::lastProfile);
    const fs::path file = FileFor(profile);
    // The returned reference leads into this cache, so do not hold it across a Reload or a change
    // of profile.
    if (!loaded || loaded->file != file) loaded = Loaded{file, Read(file)};
    return loaded->figures;
}

const TPlayStatistics& s_Statistics::Of(std::int32_t iDifficulty)
{
    // An out-of-range difficulty is moved to the nearest valid one, so -1 reads the figures of 0.
    return Current()[static_cast<std::size_t>(std::clamp(iDifficulty, 0, kDifficulties - 1))];
}

platform::Result<void> s_Statistics::BookLevel(std::int32_t iDifficulty, bool iCleared, std::int32_t iCardsPlayed,
                                               std::int32_t iBestCombo)
{
    TPlayStatistics& figures = Current()[static_cast<std::size_t>(std::clamp(iDifficulty, 0, kDifficulties - 1))];
    ++figures.levelsPlayed;
    figures.cardsPlayed += std::max(0, iCardsPlayed);
    figures.bestCombo = std::max(figures.bestCombo, iBestCombo);
    if (iCleared) {
        ++figures.levelsCleared;
        // The streak is raised inside the comparison, so the new value counts: a streak and best
        // of 4 both become 5.
        figures.bestStreak = std::max(figures.bestStreak, ++figures.streak);
    } else {
        figures.streak = 0;
    }
    // Current has filled the cache above, so it can be dereferenced here. If the folder or the
    // write fails, the figures stay counted in memory and go out with the next successful write.
    if (auto folder = platform::Files::CreateFolder(loaded->file.parent_path()); !folder) {
        platform::Log::Error(folder.ErrorMessage());
        return folder;
    }
    return Write(*loaded);
}

void s_Statistics::Reload()
{
    loaded.reset();
}
