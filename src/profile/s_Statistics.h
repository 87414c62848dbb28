#pragma once

#include "platform/io/Result.h"

#include <array>
#include <cstdint>
#include <filesystem>

// How one difficulty has been played, beyond what the profile keeps.
struct TPlayStatistics {
    // Levels whose results opened, and those of them whose table was cleared.
    std::int32_t levelsPlayed = 0;
    std::int32_t levelsCleared = 0;
    // Cleared levels in a row, now and at best.
    std::int32_t streak = 0;
    std::int32_t bestStreak = 0;
    std::int32_t bestCombo = 0;
    // Table cards played onto the open pile.
    std::int32_t cardsPlayed = 0;

    bool operator==(const TPlayStatistics&) const = default;
};

// The statistics page's figures, kept per profile in a file of their own beside its profile
// file ("profile.sav" has "profile.stats"), so the profile's own format stays as it is. They
// follow the profile the saves name (s_SaveData::lastProfile): the first use after another
// profile became current reads that profile's file. A missing file is a profile with nothing
// played yet; a damaged one is logged, kept beside as "<name>.bad" and counts from zero. Every
// write replaces the file as one step.
class s_Statistics {
public:
    s_Statistics() = delete;

    static constexpr int kDifficulties = 3;

    // The figures of the current profile on that difficulty (0..2; others are clamped).
    static const TPlayStatistics& Of(std::int32_t iDifficulty);
    // A level's results opened on that difficulty; writes the file.
    static platform::Result<void> BookLevel(std::int32_t iDifficulty, bool iCleared, std::int32_t iCardsPlayed,
                                            std::int32_t iBestCombo);

    // Where a profile file's statistics live.
    static std::filesystem::path FileFor(const std::filesystem::path& iProfileFile);
    // Forgets what was read, so the next use reads the file again.
    static void Reload();

private:
    static std::array<TPlayStatistics, kDifficulties>& Current();
};
