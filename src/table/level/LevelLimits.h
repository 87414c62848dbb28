#pragma once

#include "platform/io/Result.h"
#include "table/level/s_levelData.h"

// What a level record may hold: no more cards than the table can show and the deal can hand
// out, and no counter beyond the pictures that show it. A record outside these is refused
// like a damaged file, before any of it reaches the table.
class LevelLimits {
public:
    LevelLimits() = delete;

    // Cards lying on the table, all groups together: piles two or three deep over the part of
    // the view above the deck, at the smallest card scale.
    static constexpr int maxTableCards = 200;
    // Cards of the deal: four decks. The relaxed difficulty roughly doubles it, which the deck
    // still holds.
    static constexpr int maxCardsCount = 4 * 52;
    // Coins and mana bottles on one card. Each piece is an object of its own that leaves a
    // quarter second after the one before, and the coins times s_Const::bonusCoins over a
    // full table stay far inside an int32.
    static constexpr int maxMoney = 20;
    static constexpr int maxMana = 20;

    // Fails naming the field, its value and the range it must lie in (and the group and card).
    static platform::Result<void> Check(const s_levelData& level);
    // The same for one table card; its number and suit count only when it is fixed. Key, water
    // and torch cards carry no coins or mana, since they are spent rather than matched.
    static platform::Result<void> CheckCard(const s_cardData& card);
};
