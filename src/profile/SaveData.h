#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The profile record. Arrays and strings that a file may leave out are optional: nullopt is
// the null reference of the stream. Sizes of a fresh record follow the campaign: 280 levels,
// 7 locations, 4 bonuses, 12 upgrades, 3 difficulties, 10 awards.

struct TMatchedCards {
    std::optional<std::vector<bool>> cards;

    bool operator==(const TMatchedCards&) const = default;
};

struct TMatchedGroups {
    std::optional<std::vector<TMatchedCards>> groups;

    bool operator==(const TMatchedGroups&) const = default;
};

// Progress on one difficulty; a default-made one is what the SaveData constructor gives each.
struct TDifficultyData {
    // Per location, per building stage, per building group.
    using Buildings = std::optional<std::vector<std::optional<std::vector<std::optional<std::vector<std::int32_t>>>>>>;

    std::int32_t money = 0;
    std::int32_t mana = 0;
    std::optional<std::vector<std::int32_t>> levels = std::vector<std::int32_t>(280);
    std::optional<std::vector<bool>> completed = std::vector<bool>(280);
    std::optional<std::vector<TMatchedGroups>> matchedCards = std::vector<TMatchedGroups>(280);
    Buildings buildings = Buildings::value_type(7);
    std::optional<std::vector<float>> bonuses = std::vector<float>(4);
    std::optional<std::vector<std::int32_t>> upgrades = std::vector<std::int32_t>(12);
    std::vector<std::int32_t> wildCards;
    float scroll = 0;
    std::int32_t lastLevel = 0;
    bool exitToCreditsWasMade = false;
    std::int32_t cardsUnlocked = 0;
    std::int32_t cardsUnblocked = 0;
    std::int32_t cardsUntied = 0;
    std::int32_t cardsUnfreezed = 0;
    std::int32_t wallsDestroyed = 0;
    std::int32_t burnedCardsBlowOuts = 0;
    std::int32_t coinsCollected = 0;
    std::int32_t manaCollected = 0;
    std::int32_t cardsUnrooted = 0;
    std::int32_t cardsUnmisted = 0;
    std::int32_t cardsCollected = 0;
    std::int32_t combo5count = 0;
    std::int32_t jokerUsed = 0;
    std::int32_t shieldsDestroyed = 0;
    std::optional<std::vector<bool>> locationsCompleted = std::vector<bool>(7);

    bool operator==(const TDifficultyData&) const = default;
};

// The root of the profile file.
struct SaveData {
    std::optional<std::string> playerName = std::string();
    std::optional<std::string> fileName = std::string();
    bool tutorial = true;
    std::int32_t backKind = 0;
    std::int32_t difficulty = 0;
    bool difficultyWasChosen = false;
    std::optional<std::vector<bool>> completedDifficulties = std::vector<bool>(3);
    std::optional<std::vector<std::int32_t>> awards = std::vector<std::int32_t>(10);
    std::int32_t maxCombo = 0;
    std::int32_t minDeckUsing = 7777;
    std::optional<std::vector<TDifficultyData>> data = std::vector<TDifficultyData>(3);

    bool operator==(const SaveData&) const = default;
};
