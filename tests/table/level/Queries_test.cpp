/*
 * Builds small tables through the level fixture and checks what the level answers about them:
 * which cards are left, open, closed, simple or fit for a shuffle, and which rank it draws as a
 * proper number. The largest table gives its groups different obstacles, so a query that lets in a
 * wrong card shows up as a wrong list. The remaining tests watch the cards fall at the end of a
 * level and take on a new back. The tests deal first and then read or change the live cards.
 */
#include "table/TableFixture.h"

#include <algorithm>

namespace {

// One free card per group unless a pile says otherwise.
s_levelData Mixed()
{
    // Group numbers follow the order of the pushes and the test addresses cards by them, so a
    // group added in the middle shifts the later ones.
    std::vector<std::vector<s_cardData>> groups;
    auto single = [&](float x, auto&& edit) {
        s_cardData card = Card(x, 2);
        edit(card);
        groups.push_back({card});
    };
    single(-8, [](s_cardData&) {});                               // 0, wild
    single(-6, [](s_cardData& c) { c.locked = 1; });              // 1
    single(-4, [](s_cardData& c) { c.kind = TCardKind::Torch; }); // 2
    single(-2, [](s_cardData& c) { c.kind = TCardKind::Fire; });  // 3
    single(0, [](s_cardData& c) { c.burned = true; });            // 4
    single(2, [](s_cardData& c) {
        c.burned = true;
        c.tied = 1;
    });                                           // 5
    single(4, [](s_cardData& c) { c.wall = 2; }); // 6
    auto pile = Pile(4, 6);                       // 7
    // The last card lies on top, so the axe is open while the coin, frozen and planked cards under
    // it stay closed.
    pile[0].money = 1;
    pile[1].freezed = true;
    pile[2].blocked = 1;
    pile[3].kind = TCardKind::Axe;
    groups.push_back(pile);
    single(8, [](s_cardData& c) { c.kind = TCardKind::Scissors; }); // 8
    return Level(52, std::move(groups));
}

TEST_F(LevelTest, QueriesWalkTheTableInGroupOrder)
{
    Deal(Mixed());
    Settle();
    auto one = [&](int g) { return GroupCards(g)[0]; };
    const auto pile = GroupCards(7);
    // Made wild after the deal, which would have collected a free wild card into the row.
    one(0)->cardInfo.kind = TCardKind::Wild;

    // Eight single cards and the pile of four make 12.
    EXPECT_EQ(level->GetLevelCardsLeft(), 12);
    EXPECT_EQ(level->GetLevelWildCardsCount(), 1);
    EXPECT_EQ(level->GetAvaliableLocks(), 1);
    EXPECT_EQ(level->GetAvaliableTorches(), 1);
    EXPECT_EQ(level->GetAvaliableFireCards(), 1);
    // The roped one is held by more than its burn.
    EXPECT_EQ(level->GetAvaliableBurnedCards(), 1);
    EXPECT_EQ(level->GetWallCards(), s_Level::Cards{one(6)});
    EXPECT_EQ(level->GetOpenedWildCards(), s_Level::Cards{one(0)});
    // Lock, burn and wall keep cards 1, 4, 5 and 6 out of the open ones although nothing covers
    // them.
    EXPECT_EQ(level->GetOpenedSimpleCards(nullptr), (s_Level::Cards{pile[3], one(8)}));
    const s_Level::Cards axe{pile[3]};
    EXPECT_EQ(level->GetOpenedSimpleCards(&axe), s_Level::Cards{one(8)});
    // With the axe excluded one candidate remains, so even the random pick has a fixed answer.
    EXPECT_EQ(level->GetRandomOpenedSimpleCard(&axe), one(8));

    // Closed plain cards: the planked one never; the frozen and the coin one as asked.
    EXPECT_EQ(level->GetClosedSimpleLevelCards(false, false), (s_Level::Cards{pile[0], pile[1]}));
    // The first flag drops the frozen card, the second the coin card.
    EXPECT_EQ(level->GetClosedSimpleLevelCards(true, false), s_Level::Cards{pile[0]});
    EXPECT_EQ(level->GetClosedSimpleLevelCards(false, true), s_Level::Cards{pile[1]});

    // Shown simple cards, face up or down: defaults, the axe and the scissors.
    const s_Level::Cards simple{one(1), one(4), one(5), one(6), pile[0], pile[1], pile[2], pile[3], one(8)};
    EXPECT_EQ(level->GetAllSimpleCards(), simple);
    s_Level::Cards shuffle = simple;
    // The list has a fixed order: table cards, then the deck, then the deck's top card.
    for (const auto& card : deck->GetDeckCards()) shuffle.push_back(card.get());
    shuffle.push_back(deck->GetTopCard());
    EXPECT_EQ(level->GetCardsForShuffle(), shuffle);
    // Number 15 takes the top card out of the shuffle, hence the pop_back on the expected list.
    deck->GetTopCard()->cardInfo.number = 15;
    shuffle.pop_back();
    EXPECT_EQ(level->GetCardsForShuffle(), shuffle);

    // A hidden card is no longer on the table; a card out of its group's list neither.
    one(8)->gameObject().SetActive(false);
    level->RemoveFromGroups(one(2));
    // 12 less the hidden scissors and the torch taken from its group gives 10.
    EXPECT_EQ(level->GetLevelCardsLeft(), 10);
    EXPECT_EQ(level->GetAvaliableTorches(), 0);
    // The axe is now the only open simple card, so excluding it as well leaves nullptr.
    EXPECT_EQ(level->GetRandomOpenedSimpleCard(nullptr), pile[3]);
    EXPECT_EQ(level->GetRandomOpenedSimpleCard(&axe), nullptr);
}

TEST_F(LevelTest, ProperNumberWithoutAFreeSimpleCardIsTwoToThirteen)
{
    auto pile = Pile(2, 0);
    // The open card is a key, which does not count as simple, so no table card narrows the draw.
    pile[1].kind = TCardKind::Key;
    Deal(Level(52, {pile}));
    Settle();
    // Both start outside the range, so the first draw replaces them. If the twelve ranks are
    // equally likely, 500 draws miss a given end with a chance of (11/12)^500, about 1e-19.
    int low = 99, high = 0;
    for (int i = 0; i < 500; ++i) {
        const int n = level->GetRandomProperNum();
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 13);
}

TEST_F(LevelTest, ProperNumberNextToAFreeAceWrapsRoundTheRanks)
{
    auto pile = Pile(2, 0);
    // The ace is 14: its neighbours are 13 below and, instead of 15, 2 above.
    pile[1] = Fixed(pile[1], 1, 14);
    Deal(Level(52, {pile}));
    Settle();
    bool sawTwo = false, sawKing = false;
    for (int i = 0; i < 100; ++i) {
        const int n = level->GetRandomProperNum();
        ASSERT_TRUE(n == 2 || n == 13) << n;
        sawTwo |= n == 2;
        sawKing |= n == 13;
    }
    EXPECT_TRUE(sawTwo && sawKing);
}

TEST_F(LevelTest, AtTheEndTheTableFallsAwayPileByPile)
{
    Deal(Level(52, {Pile(3, -2), Pile(1, 2)}));
    Settle();
    level->FinishLevelCardsAnim();
    const auto pile = GroupCards(0);
    for (int frame = 0; frame < 30; ++frame) host.RunFrame();
    // Half a second in: each pile's first card falls at once, the third waits 0.7 s.
    EXPECT_NE(pile[0]->transform().position(), pile[0]->startPos);
    // A card that still waits its turn already counts as animating, though it has not left its
    // start position.
    EXPECT_TRUE(pile[2]->isAnimating);
    EXPECT_EQ(pile[2]->transform().position(), pile[2]->startPos);
    for (int frame = 0; frame < 300; ++frame) host.RunFrame();
    for (const s_LevelCard* card : pile) {
        EXPECT_FALSE(card->isAnimating);
        EXPECT_FLOAT_EQ(card->transform().position().y, -10);
    }
}

} // namespace

namespace {

TEST_F(LevelTest, ANewCardBackRedrawsTheTableAndTheDeck)
{
    Deal(Level(52, {Pile(2, 0)}));
    const auto& backs = s_Templates::instance->pBacks;
    // Guards the index 1 used below; a failed ASSERT ends the test before the access.
    ASSERT_GE(backs.size(), 2u);
    s_Player::saveData.backKind = 1;
    // The choice is stored first; the update must then reach the table, the closed deck and its
    // top card.
    level->UpdateCardsBacks();
    EXPECT_EQ(GroupCards(0)[0]->backRend->sprite(), backs[1]);
    EXPECT_EQ(deck->GetFirstDeckCard()->backRend->sprite(), backs[1]);
    EXPECT_EQ(deck->GetTopCard()->backRend->sprite(), backs[1]);
}

} // namespace
