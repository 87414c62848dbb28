/*
 * Plays special cards on tiny tables and checks what they do to planks, ropes, shields and walls.
 * A test describes its cards as Specs, deals them with a deck, clicks a card and waits until the
 * table is at rest. It then compares three things that have to agree: the obstacle counts on the
 * card, the objects that show them, and the counters in the profile. Groups are addressed as
 * At(group, index), where a higher index lies on top.
 */
#include "table/cards/MatchingFixture.h"

#include "table/obstacles/s_HummerImpulse.h"

#include <string>

namespace {

// Suits are plain numbers: the shield rows below use 0 for spades, 1 for clubs and 3 for hearts.
Spec Card(int number, TCardKind kind, int suit = 0)
{
    return {number, kind, suit};
}

class Obstacles : public Matching {
protected:
    // Plays the card onto the pile and waits until it and every card it touched are at rest.
    void PlayAndLand(s_LevelCard* card)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_TRUE(card->OnClick());
        RunUntil([&] { return Idle(); });
    }
    bool Idle() const
    {
        // Cards at rest are not enough: a hammer's impulse may still be on its way to the next
        // wall, and it is looked for under both the level and the game.
        for (auto* card : level->GetComponentsInChildren<s_LevelCard>(true))
            if (card->isAnimating) return false;
        return !level->GetComponentInChildren<s_HummerImpulse>(true) &&
               !game->GetComponentInChildren<s_HummerImpulse>(true);
    }
};

TEST_F(Obstacles, EachAxeTakesOnePlankFromEveryCardCoveredOrNot)
{
    Spec three = Plain(5);
    three.blocked = 3;
    Spec one = Plain(4);
    one.blocked = 1;
    // The pile starts at 8, so the 7 can be played on it and the 8 after that on the 7.
    DealTable({{Card(7, TCardKind::Axe)}, {Card(8, TCardKind::Axe)}, {one, three}}, {8});
    PlayAndLand(At(0, 0));
    EXPECT_EQ(At(2, 1)->cardInfo.blocked, 2);
    EXPECT_EQ(At(2, 0)->cardInfo.blocked, 0); // covered, still freed
    // Planks are hidden from the highest index down: with 2 left, plank 2 is gone, and with 1
    // left, plank 0 still shows.
    EXPECT_FALSE(At(2, 1)->blockedPlanks[2]->activeSelf());
    EXPECT_EQ(Data().cardsUnblocked, 1);
    PlayAndLand(At(1, 0));
    EXPECT_EQ(At(2, 1)->cardInfo.blocked, 1);
    EXPECT_TRUE(At(2, 1)->blockedPlanks[0]->activeSelf());
    // The profile counts freed cards, not planks. The second axe only brings the other card from 2
    // planks to 1, so the count stays at 1.
    EXPECT_EQ(Data().cardsUnblocked, 1);
}

TEST_F(Obstacles, ScissorsCutOneRopeAndTheCardWaitsForTheRopesClip)
{
    Spec tied = Plain(3);
    tied.tied = 2;
    DealTable({{Card(7, TCardKind::Scissors)}, {tied}}, {8});
    s_LevelCard* card = At(1, 0);
    ASSERT_TRUE(At(0, 0)->OnClick());
    // The count drops within the click itself, before a frame has run; only the picture lags
    // behind.
    EXPECT_EQ(card->cardInfo.tied, 1);
    EXPECT_TRUE(card->isAnimating);
    EXPECT_TRUE(card->tiedWithRopes[1]->activeSelf()); // the cut rope plays out first
    RunUntil([&] { return Idle(); });
    EXPECT_FALSE(card->tiedWithRopes[1]->activeSelf());
    EXPECT_TRUE(card->tiedWithRopes[0]->activeSelf());
    // One of two ropes is left, so the card does not count as untied yet.
    EXPECT_EQ(Data().cardsUntied, 0);
}

// One case: the card that is played, and which of the two shields must survive it.
struct ShieldRow {
    const char* name;
    TCardKind kind;
    int suit;
    bool spadesLeft, heartsLeft;
};

class Shields : public Obstacles, public ::testing::WithParamInterface<ShieldRow> {};

TEST_P(Shields, AreStrippedOnlyByAPlainCardOfTheirSuit)
{
    const ShieldRow& row = GetParam();
    Spec shielded = Plain(3);
    shielded.shields.spades = shielded.shields.hearts = true;
    DealTable({{Card(7, row.kind, row.suit)}, {shielded}}, {8});
    PlayAndLand(At(0, 0));
    const TArmor& left = At(1, 0)->cardInfo.armor;
    EXPECT_EQ(left.spades, row.spadesLeft);
    EXPECT_EQ(left.hearts, row.heartsLeft);
    // The suit number is also the index of the shield's picture, hence 0 for spades and 3 for
    // hearts.
    EXPECT_EQ(At(1, 0)->armorSuits[0]->activeSelf(), row.spadesLeft);
    EXPECT_EQ(At(1, 0)->armorSuits[3]->activeSelf(), row.heartsLeft);
    // The rows strip at most one of the two shields, so the card stays armored and no destroyed
    // shield is counted.
    EXPECT_TRUE(At(1, 0)->isArmored());
    EXPECT_EQ(Data().shieldsDestroyed, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Shields,
                         ::testing::Values(ShieldRow{"SpadeStripsSpades", TCardKind::Default, 0, false, true},
                                           ShieldRow{"HeartStripsHearts", TCardKind::Default, 3, true, false},
                                           ShieldRow{"ClubStripsNothing", TCardKind::Default, 1, true, true},
                                           ShieldRow{"AxeOfSpadesStripsNothing", TCardKind::Axe, 0, true, true},
                                           ShieldRow{"ScissorsOfHeartsStripNothing", TCardKind::Scissors, 3, true,
                                                     true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Obstacles, TheLastShieldGoneTheCardIsPlayable)
{
    Spec shielded = Plain(9);
    shielded.shields.spades = shielded.shields.hearts = true;
    // The ranks form a chain from the starting 8: 7, 8, 9. The first two also carry the suits of
    // the two shields.
    DealTable({{Plain(7, 0)}, {Plain(8, 3)}, {shielded}}, {8});
    PlayAndLand(At(0, 0));
    PlayAndLand(At(1, 0));
    EXPECT_FALSE(At(2, 0)->isArmored());
    EXPECT_FALSE(At(2, 0)->armorObj->activeSelf());
    // Two suits were stripped but the profile counts the card once, when its last shield goes.
    EXPECT_EQ(Data().shieldsDestroyed, 1);
    PlayAndLand(At(2, 0));
    EXPECT_EQ(At(2, 0), nullptr);
}

TEST_F(Obstacles, WallsAtTheSameDistanceAreHitInTheOrderTheExchangeLeaves)
{
    DealTable({{Plain(3)}, {Plain(4)}, {Plain(5)}}, {8});
    s_LevelCard* a = At(0, 0);
    s_LevelCard* b1 = At(1, 0);
    s_LevelCard* b2 = At(2, 0);
    a->transform().SetPosition({1, 0, 0});
    b1->transform().SetPosition({0, 2, 0});
    b2->transform().SetPosition({0, -2, 0});
    // The distances are 2, 2 and 1. Bringing a to the front swaps it with b1, which gives a, b2,
    // b1, and the tie after that is left alone. A stable sort would give a, b1, b2 instead.
    const auto order = s_HummerImpulse::VisitOrder({b1, b2, a}, {0, 0, 0});
    EXPECT_EQ(order, (std::vector<s_LevelCard*>{a, b2, b1}));
}

TEST_F(Obstacles, AHammerGivesEveryWallOneBlowAndInputComesBackWhileCardsAreLeft)
{
    Spec strong = Plain(3);
    strong.wall = 2;
    Spec weak = Plain(4);
    weak.wall = 1;
    // The hammer's 2 is no neighbour of the 8 on the pile, yet its click has to be accepted.
    DealTable({{Card(2, TCardKind::Hummer)}, {strong}, {weak}}, {8});
    // Kept as a pointer, since the card stays on the table and is looked at again after the blow.
    s_LevelCard* strongCard = At(1, 0);
    PlayAndLand(At(0, 0));
    EXPECT_EQ(strongCard->cardInfo.wall, 1);
    EXPECT_TRUE(strongCard->wallObjs[0]->activeSelf());
    EXPECT_FALSE(strongCard->wallObjs[1]->activeSelf());
    EXPECT_EQ(At(2, 0), nullptr); // broken: off the table and matched
    // The hammer itself and the card whose wall broke.
    EXPECT_EQ(game->cardsMatched, 2);
    EXPECT_EQ(Data().wallsDestroyed, 1);
    EXPECT_TRUE(game->updateInput);
}

TEST_F(Obstacles, AHammerThatBreaksTheLastCardLeavesInputOff)
{
    Spec weak = Plain(4);
    weak.wall = 1;
    DealTable({{Card(2, TCardKind::Hummer)}, {weak}}, {8});
    PlayAndLand(At(0, 0));
    EXPECT_EQ(level->GetLevelCardsLeft(), 0);
    // No card is left to play, so the hammer must not switch input on again as it does in the test
    // before.
    EXPECT_FALSE(game->updateInput);
}

TEST_F(Obstacles, AHammerWithNoWallOnlyLeaves)
{
    DealTable({{Card(2, TCardKind::Hummer)}, {Plain(4)}}, {8});
    PlayAndLand(At(0, 0));
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(game->cardsMatched, 1);
    EXPECT_TRUE(game->updateInput);
}

} // namespace
