/*
 * Repairs a decoded profile in place. Mend first rejects what it cannot repair, before it changes
 * anything, then fits the top-level arrays to those of a default-made SaveData and mends each
 * difficulty in turn. An array is fitted before its values are clamped, because fitting makes an
 * absent one present and the clamps dereference it.
 */
#include "profile/ProfileCheck.h"

#include "core/s_Const.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kDifficulties = 3;
// A level entry is 1 + the best stars, so 0..4.
constexpr int kHighestLevelEntry = 4;
constexpr int kHighestAward = 3;
constexpr std::size_t kWildRowSize = 7;
constexpr std::int32_t kJoker = 15;

// An absent array becomes the fresh one; a present one is cut or padded to its length.
template <class T>
void Fit(std::optional<std::vector<T>>& ioArray, const std::optional<std::vector<T>>& iFresh)
{
    if (!ioArray) {
        ioArray = iFresh;
        return;
    }
    // New entries are zero or empty: 250 levels gain 30 zeros, 300 lose the last 20. iFresh must
    // hold a value.
    ioArray->resize(iFresh->size());
}

template <class T>
void ClampAll(std::vector<T>& ioValues, T iLow, T iHigh)
{
    for (T& value : ioValues) value = std::clamp(value, iLow, iHigh);
}

bool IsRowCard(std::int32_t iNumber)
{
    // Accepts 2 to 13 and 15; 0, 1 and 14 are refused.
    return (iNumber >= 2 && iNumber <= 13) || iNumber == kJoker;
}

void MendDifficulty(TDifficultyData& ioData)
{
    const TDifficultyData fresh;
    Fit(ioData.levels, fresh.levels);
    ClampAll(*ioData.levels, 0, kHighestLevelEntry);
    Fit(ioData.completed, fresh.completed);
    Fit(ioData.matchedCards, fresh.matchedCards);
    if (!ioData.buildings) ioData.buildings = fresh.buildings;
    // Only the outer length, one entry per location, is fitted; the entries within may still be
    // null.
    ioData.buildings->resize(fresh.buildings->size());
    Fit(ioData.bonuses, fresh.bonuses);
    // Tested for finiteness first because std::clamp lets NaN through; an infinite charge becomes
    // 0, not 1.
    for (float& charge : *ioData.bonuses) charge = std::isfinite(charge) ? std::clamp(charge, 0.0f, 1.0f) : 0.0f;
    Fit(ioData.upgrades, fresh.upgrades);
    // The top level is one less than the first row's length: a row of 4 allows 0 to 3.
    ClampAll(*ioData.upgrades, 0, static_cast<std::int32_t>(s_Const::upgrades.front().size()) - 1);
    // Bad numbers go before the cut, so they do not use up places among the seven kept.
    std::erase_if(ioData.wildCards, [](std::int32_t number) { return !IsRowCard(number); });
    if (ioData.wildCards.size() > kWildRowSize) ioData.wildCards.resize(kWildRowSize);
    if (!std::isfinite(ioData.scroll)) ioData.scroll = 0;
    // Kept a valid index into levels, 0 to 279 for a fresh record's 280.
    ioData.lastLevel = std::clamp(ioData.lastLevel, 0, static_cast<std::int32_t>(fresh.levels->size()) - 1);
    Fit(ioData.locationsCompleted, fresh.locationsCompleted);
}
} // namespace

platform::Result<void> ProfileCheck::Mend(SaveData& ioProfile)
{
    if (!ioProfile.data || ioProfile.data->size() != kDifficulties)
        return platform::Error{"the profile holds no data of the three difficulties"};
    if (ioProfile.difficulty < 0 || ioProfile.difficulty >= kDifficulties)
        return platform::Error{"difficulty " + std::to_string(ioProfile.difficulty) + " is not 0, 1 or 2"};
    const SaveData fresh;
    if (!ioProfile.playerName) ioProfile.playerName = std::string();
    Fit(ioProfile.completedDifficulties, fresh.completedDifficulties);
    Fit(ioProfile.awards, fresh.awards);
    ClampAll(*ioProfile.awards, 0, kHighestAward);
    for (TDifficultyData& data : *ioProfile.data) MendDifficulty(data);
    return {};
}
