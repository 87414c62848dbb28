#pragma once

#include <cstdint>

// The three ways to play a campaign, as the profile stores them (its `difficulty`).
enum class TDifficulty : std::int32_t {
    Normal = 0,
    // Each move has its time.
    Timed = 1,
    // A longer deck, whose cards left earn no card bonus; hints are free.
    Relaxed = 2,
};

constexpr bool IsDifficulty(std::int32_t iStored, TDifficulty iDifficulty)
{
    return iStored == static_cast<std::int32_t>(iDifficulty);
}
