#pragma once

#include "table/level/s_levelData.h"

#include <cstdint>
#include <utility>
#include <vector>

// Level records built in code for the tests.

// A table card of a level record: face down, a 2 of spades unless fixed.
inline s_cardData Card(float x, float y, std::vector<std::int32_t> links = {})
{
    s_cardData card;
    card.position = {x, y, 0};
    card.scale = {1, 1, 1};
    card.blockLinksIndexes = std::move(links);
    return card;
}

inline s_cardData Fixed(s_cardData card, int suit, int number)
{
    card.fixedCard = true;
    card.suit = suit;
    card.number = number;
    return card;
}

// A level record of these groups; each card of a group lies on the ones before it.
inline s_levelData Level(int cardsCount, std::vector<std::vector<s_cardData>> groups)
{
    s_levelData data;
    data.cardsCount = cardsCount;
    auto& cards = data.cards.emplace();
    for (auto& group : groups) cards.emplace_back(std::move(group));
    return data;
}

// A pile of n cards, each covering the one below it.
inline std::vector<s_cardData> Pile(int n, float x)
{
    std::vector<s_cardData> pile;
    for (int i = 0; i < n; ++i) {
        std::vector<std::int32_t> links;
        if (i + 1 < n) links.push_back(i + 1);
        pile.push_back(Card(x, 2.0f - 0.4f * static_cast<float>(i), links));
        pile.back().z = i;
    }
    return pile;
}

// Fixed deck values of these numbers in one suit, the first turned first.
inline std::vector<TCardInfo> DeckValues(const std::vector<int>& numbers, int suit = 1)
{
    std::vector<TCardInfo> values;
    for (int number : numbers) {
        TCardInfo value;
        value.suit = suit;
        value.number = number;
        values.push_back(value);
    }
    return values;
}
