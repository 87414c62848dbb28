#pragma once

#include "startup/s_Common.h"
#include "table/TableFixture.h"
#include "table/deck/s_WildCards.h"

#include <vector>

// One table card of a test level: its value, kind and obstacles.
struct Spec {
    int number = 2;
    TCardKind kind = TCardKind::Default;
    int suit = 0;
    bool freezed = false;
    int blocked = 0;
    int locked = 0;
    bool armored = false;
    int tied = 0;
    int wall = 0;
    bool burned = false;
    TArmor shields{};
    int money = 0;
    int mana = 0;
};

inline Spec Plain(int number, int suit = 0)
{
    return {number, TCardKind::Default, suit};
}
inline Spec Tool(TCardKind kind)
{
    return {2, kind};
}

// A dealt table of fixed values: each pile covers the cards before it, deck[0] is the first
// target and deck[1] the next card turned.
class Matching : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        s_Common::fixedCardsAlways = true;
    }

    void DealTable(const std::vector<std::vector<Spec>>& piles, const std::vector<int>& deckNumbers)
    {
        std::vector<std::vector<s_cardData>> groups;
        int tableCount = 0;
        for (std::size_t g = 0; g < piles.size(); ++g) {
            auto& group = groups.emplace_back(
                Pile(static_cast<int>(piles[g].size()), -6.0f + 3.0f * static_cast<float>(g)));
            for (std::size_t i = 0; i < group.size(); ++i) {
                const Spec& spec = piles[g][i];
                group[i] = Fixed(group[i], spec.suit, spec.number);
                group[i].kind = spec.kind;
                group[i].freezed = spec.freezed;
                group[i].blocked = spec.blocked;
                group[i].locked = spec.locked;
                group[i].armor = spec.shields;
                group[i].armor.hearts = group[i].armor.hearts || spec.armored;
                group[i].tied = spec.tied;
                group[i].wall = spec.wall;
                group[i].burned = spec.burned;
                group[i].money = spec.money;
                group[i].mana = spec.mana;
                ++tableCount;
            }
        }
        s_levelData data = Level(tableCount + static_cast<int>(deckNumbers.size()), std::move(groups));
        data.deckFixedCards = DeckValues(deckNumbers);
        Deal(data);
        Settle();
    }

    // The card dealt at this place, or null once it has left its group.
    s_LevelCard* At(int g, int i) const { return Group(g).GetCardByIndexInGroup(i); }

    void RunFrames(int frames)
    {
        for (int k = 0; k < frames; ++k) host.RunFrame();
    }
    template <class Condition>
    void RunUntil(Condition done)
    {
        for (int frame = 0; frame < 600 && !done(); ++frame) host.RunFrame();
        ASSERT_TRUE(done());
    }
    // Runs frames until the card's animations have ended.
    void Land(const s_LevelCard& card)
    {
        for (int frame = 0; frame < 600 && card.isAnimating; ++frame) host.RunFrame();
        ASSERT_FALSE(card.isAnimating);
        RunFrames(30); // flips the landing started
    }
    // What the controller's deck click does once it allows the turn.
    void TurnDeck()
    {
        s_LevelCard* next = deck->GetLastDeckCard();
        ASSERT_NE(next, nullptr);
        next->gameObject().SetActive(true);
        game->StartRoutine(next->IOpenFromDeck());
    }
};
