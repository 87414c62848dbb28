/*
 * Tests the level check from both sides: a record filled up to its limits must pass, and the same
 * record with one thing spoiled must be refused. AtTheLimits builds that record, and the second
 * test spoils a new one for each case and compares the error text. The limits stand as plain
 * numbers in those texts, so changing a limit means changing the messages too.
 */
#include "table/level/LevelLimits.h"

#include "core/s_Const.h"
#include "table/level/LevelRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Every counter at its limit, and a card whose unused value is garbage: all of it is valid.
s_levelData AtTheLimits()
{
    // The two cards held back here come with the second pile below: 198 + 2 = 200 table cards,
    // exactly the maximum, so one more card makes the total 201.
    std::vector<s_cardData> first = Pile(LevelLimits::maxTableCards - 2, 0);
    s_cardData& full = first[0];
    full.money = LevelLimits::maxMoney;
    full.mana = LevelLimits::maxMana;
    full.blocked = s_Const::maxPlanks;
    full.tied = s_Const::maxRopes;
    full.locked = s_Const::maxLocks;
    full.wall = s_Const::maxWall;
    // Rooted and misted have no smaller cap: the largest 32-bit value still passes, while -1 is
    // refused.
    full.rooted = kInt32Max;
    full.misted = kInt32Max;
    // The kind must be one that may carry drops. With money and mana at their maximum, a Key,
    // Water or Torch card here would be refused.
    full.kind = TCardKind::Lamp;
    full.status = TCardStatus::WildInDeck;
    first[1] = Fixed(first[1], 3, 15);
    first[2].suit = 99; // not fixed, so never read
    first[2].number = -5;
    s_levelData level = Level(LevelLimits::maxCardsCount, {first, Pile(2, 3)});
    level.deckFixedCards = DeckValues(std::vector<int>(LevelLimits::maxCardsCount, 14), 0);
    return level;
}

TEST(LevelLimits, ALevelAtEveryLimitPasses)
{
    const auto checked = LevelLimits::Check(AtTheLimits());
    EXPECT_TRUE(checked.Ok()) << checked.ErrorMessage();
}

// One value past a limit is refused with a message naming where, the field and the value.
TEST(LevelLimits, AValuePastALimitIsRefusedByName)
{
    struct Case {
        std::function<void(s_levelData&)> spoil;
        std::string message;
    };
    // Picks the second card of the second pile; both positions count from zero, which is why the
    // messages below say group 1, card 1.
    const auto card = [](s_levelData& level) -> s_cardData& { return (*(*level.cards)[1])[1]; };
    const Case cases[] =
        {
            {[](s_levelData& l) { l.cardsCount = 2000000000; }, "cardsCount 2000000000 is outside 1..208"},
            {[](s_levelData& l) { l.cardsCount = 0; }, "cardsCount 0 is outside 1..208"},
            {[](s_levelData& l) { (*l.cards)[0]->push_back(Card(0, 0)); }, "table cards 201 is outside 0..200"},
            {[](s_levelData& l) {
        // Growing from 2 to 201 adds 199 null groups, which hold no cards. With group 0 cut to 10
        // cards the table has 12, so the group count alone is out of range.
        l.cards->resize(201);
        (*l.cards)[0]->resize(10);
             },
             "groups 201 is outside 0..200"},
            {[&](s_levelData& l) { card(l).money = kInt32Max; }, "group 1, card 1: money 2147483647 is outside 0..20"},
            {[&](s_levelData& l) { card(l).money = -1; }, "group 1, card 1: money -1 is outside 0..20"},
            {[&](s_levelData& l) { card(l).mana = 21; }, "group 1, card 1: mana 21 is outside 0..20"},
            {[&](s_levelData& l) { card(l).blocked = 4; }, "group 1, card 1: blocked 4 is outside 0..3"},
            {[&](s_levelData& l) { card(l).tied = 4; }, "group 1, card 1: tied 4 is outside 0..3"},
            {[&](s_levelData& l) { card(l).locked = 4; }, "group 1, card 1: locked 4 is outside 0..3"},
            {[&](s_levelData& l) { card(l).wall = 6; }, "group 1, card 1: wall 6 is outside 0..5"},
            {[&](s_levelData& l) { card(l).rooted = -1; }, "group 1, card 1: rooted -1 is outside 0..2147483647"},
            {[&](s_levelData& l) { card(l).misted = -1; }, "group 1, card 1: misted -1 is outside 0..2147483647"},
            {[&](s_levelData& l) { card(l).kind = static_cast<TCardKind>(12); },
             "group 1, card 1: kind 12 is outside 0..11"},
            {[&](s_levelData& l) { card(l).status = static_cast<TCardStatus>(-1); },
             "group 1, card 1: status -1 is outside 0..4"},
            {[&](s_levelData& l) { card(l) = Fixed(card(l), 4, 7); }, "group 1, card 1: suit 4 is outside 0..3"},
            {[&](s_levelData& l) { card(l) = Fixed(card(l), 0, 1); }, "group 1, card 1: number 1 is outside 2..15"},
            {[&](s_levelData& l) { card(l).kind = TCardKind::Key, card(l).money = 1, card(l).mana = 0; },
             "group 1, card 1: money and mana on a Key card would never be paid: it is spent, not matched"},
            {[&](s_levelData& l) { card(l).kind = TCardKind::Water, card(l).money = 0, card(l).mana = 1; },
             "group 1, card 1: money and mana on a Water card would never be paid: it is spent, not matched"},
            {[&](s_levelData& l) { card(l).kind = TCardKind::Torch, card(l).mana = 20; },
             "group 1, card 1: money and mana on a Torch card would never be paid: it is spent, not matched"},
            {[](s_levelData& l) { (*l.deckFixedCards)[5].number = 16; },
             "deckFixedCards 5: number 16 is outside 2..15"},
            {[](s_levelData& l) { l.deckFixedCards->emplace_back(); }, "deckFixedCards 209 is outside 0..208"},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps one spoiled field from carrying over into the next,
        // where it could be reported instead of the intended one.
        s_levelData level = AtTheLimits();
        c.spoil(level);
        const auto checked = LevelLimits::Check(level);
        EXPECT_FALSE(checked.Ok()) << c.message;
        EXPECT_EQ(checked.ErrorMessage(), c.message);
    }
}

} // namespace
