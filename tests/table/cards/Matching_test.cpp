/*
 * Clicks cards on a small dealt table and checks what a play changes: the pile, the combo, the
 * match count, the timer and the switch that lets input through. Card pointers are kept from
 * before the click, because At no longer finds a card that has left its group. Checks straight
 * after OnClick see state that is booked at once; those on position and rotation wait for Land.
 */
#include "MatchingFixture.h"

#include "platform/math/Quaternion.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

using platform::Quaternion;
using platform::Vector3;

// The angle between the card's rotation and identity, so a card lying straight gives zero and a
// wiggle gives more.
float TurnOf(const s_LevelCard& card)
{
    return Quaternion::Angle(card.transform().localRotation(), Quaternion::identity());
}

TEST_F(Matching, PlayedCardFliesOntoThePileAndUncoversTheCardBelow)
{
    (*Data().upgrades)[UpgradeRow(TUpgrade::CardChangerBonus)] = 1; // a spade charges it
    // The seven comes later in the pile and so covers the four; it plays because it is one below
    // the target eight. The three stays in the deck to compare sizes with.
    DealTable({{Plain(4, 2), Plain(7, 0)}}, {8, 3});
    s_LevelCard* seven = At(0, 1);
    s_LevelCard* four = At(0, 0);
    s_Player::time = 3;

    ASSERT_TRUE(seven->OnClick());
    // The first frame: the move is booked and the card has left its group for the pile.
    EXPECT_EQ(s_Player::time, 8);
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(s_Player::saveData.maxCombo, 1);
    EXPECT_EQ(game->cardsMatched, 1);
    EXPECT_TRUE(seven->isAnimating);
    EXPECT_EQ(seven->status, TCardStatus::DeckOpened);
    EXPECT_EQ(At(0, 1), nullptr);
    // The pile names the seven as its top card while it is still in the air, so GetTopCard does
    // not tell whether a card has landed.
    EXPECT_EQ(deck->GetTopCard(), seven);
    EXPECT_TRUE(s_Player::ThisCardWasMatched(level->level, 0, seven->index));
    EXPECT_GT((*Data().bonuses)[BonusSlot(TBonus::CardChanger)], 0.0f);
    EXPECT_TRUE(game->updateInput);

    Land(*seven);
    const Vector3 place = deck->topCardPlace->position();
    EXPECT_NEAR(seven->transform().position().x, place.x, 1e-3f);
    EXPECT_NEAR(seven->transform().position().y, place.y, 1e-3f);
    // It rests at the size of the deck's cards.
    EXPECT_NEAR(seven->transform().lossyScale().x, deck->GetLastDeckCard()->transform().lossyScale().x, 1e-3f);
    EXPECT_NEAR(TurnOf(*seven), 0, 0.1f);
    EXPECT_EQ(Data().cardsCollected, 1);
    // The four lay under the seven: it is face up and takes clicks now.
    EXPECT_EQ(four->status, TCardStatus::Opened);
    EXPECT_TRUE(four->Clickable());
}

// A click that cannot play returns false and changes nothing; a failed number test and an
// obstacle with nothing held wiggle the card.
struct Refusal {
    std::string name;
    Spec card;
    std::vector<int> deck;
    bool wiggles;
    // Takes the target off the pile before the click, so there is no number to play on.
    bool emptyPile = false;
};

void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

class Refused : public Matching, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, ChangesNoState)
{
    const Refusal& c = GetParam();
    DealTable({{c.card}}, c.deck);
    // The removal has to follow the deal, which lays the target, and come before target is read,
    // so that the later check compares with the emptied pile.
    if (c.emptyPile) deck->RemoveFromTop(deck->GetTopCard());
    s_LevelCard* card = At(0, 0);
    s_LevelCard* target = deck->GetTopCard();
    s_Player::time = 5;

    EXPECT_FALSE(card->OnClick());
    EXPECT_EQ(card->isAnimating, c.wiggles);
    // Six frames in, the wiggle has left zero; Land then shows that it ends there again.
    RunFrames(6);
    if (c.wiggles) {
        EXPECT_GT(TurnOf(*card), 1.0f);
    }
    Land(*card);
    EXPECT_NEAR(TurnOf(*card), 0, 0.01f);
    EXPECT_EQ(At(0, 0), card);
    EXPECT_EQ(card->status, TCardStatus::Opened);
    EXPECT_EQ(deck->GetTopCard(), target);
    EXPECT_EQ(game->combo, 0);
    EXPECT_EQ(game->cardsMatched, 0);
    EXPECT_EQ(s_Player::time, 5);
    EXPECT_FALSE(s_Player::ThisCardWasMatched(level->level, 0, card->index));
}

// Planks and armour sit on a seven against an eight, a pair that would play, so only the obstacle
// can refuse it. Two on thirteen and five on five fail on the number itself.
INSTANTIATE_TEST_SUITE_P(
    Click, Refused,
    ::testing::Values(Refusal{"NotANeighbour", Plain(2), {13}, true}, Refusal{"SameNumber", Plain(5), {5}, true},
                      Refusal{"Planks", Spec{7, TCardKind::Default, 0, false, 1}, {8}, true},
                      Refusal{"Armour", Spec{7, TCardKind::Default, 0, false, 0, 0, true}, {8}, false},
                      Refusal{"EmptyPile", Plain(7), {8}, false, true},
                      Refusal{"HammerOnEmptyPile", Tool(TCardKind::Hummer), {8}, false, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(Matching, FrozenCardSendsACopyFirstAndLeavesOnTheSecondMatch)
{
    Spec frozen = Plain(7, 3);
    frozen.freezed = true;
    DealTable({{frozen}}, {8, 6});
    s_LevelCard* card = At(0, 0);

    ASSERT_TRUE(card->OnClick());
    s_LevelCard* copy = deck->GetTopCard();
    ASSERT_NE(copy, card);
    EXPECT_EQ(copy->cardInfo.number, 7);
    EXPECT_EQ(copy->cardInfo.suit, 3);
    EXPECT_FALSE(copy->freezedRend_front->gameObject().activeSelf());
    // The card stays on the table unfrozen; the copy's leaving does not end the level.
    EXPECT_EQ(At(0, 0), card);
    EXPECT_FALSE(card->cardInfo.freezed);
    EXPECT_FALSE(card->freezedRend_front->gameObject().activeSelf());
    EXPECT_EQ(Data().cardsUnfreezed, 1);
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(game->cardsMatched, 1);
    EXPECT_TRUE(game->updateInput);
    EXPECT_FALSE(s_Player::ThisCardWasMatched(level->level, 0, card->index));

    // The copy waits a quarter second, then flies.
    const Vector3 from = copy->transform().position();
    RunFrames(12);
    EXPECT_EQ(copy->transform().position(), from);
    Land(*copy);
    EXPECT_EQ(deck->GetTopCard(), copy);

    // The target is now the copy, also a seven, and equal numbers refuse; the six has to be turned
    // up before the card can play again.
    TurnDeck();
    Land(*deck->GetTopCard());
    EXPECT_EQ(deck->GetTopCard()->cardInfo.number, 6);
    ASSERT_TRUE(card->OnClick());
    EXPECT_EQ(deck->GetTopCard(), card);
    // The same table card counts twice, once for its copy and once for itself; only the second
    // match empties its group and stops input.
    EXPECT_EQ(game->cardsMatched, 2);
    EXPECT_FALSE(game->updateInput);
    EXPECT_TRUE(s_Player::ThisCardWasMatched(level->level, 0, card->index));
}

TEST_F(Matching, HammerIsPlayedOnAnyNumberAndLeavesAtOnce)
{
    // The hammer's two would fail the number test against eleven, and the five stays behind so
    // that input remains on.
    DealTable({{Plain(5)}, {Tool(TCardKind::Hummer)}}, {11});
    s_LevelCard* hammer = At(1, 0);
    s_LevelCard* target = deck->GetTopCard();

    ASSERT_TRUE(hammer->OnClick());
    EXPECT_FALSE(hammer->gameObject().activeSelf());
    EXPECT_FALSE(hammer->isAnimating);
    EXPECT_EQ(hammer->status, TCardStatus::DeckOpened);
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(deck->GetTopCard(), target);
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(game->cardsMatched, 1);
    EXPECT_TRUE(game->updateInput);
    EXPECT_TRUE(s_Player::ThisCardWasMatched(level->level, 1, hammer->index));
}

TEST_F(Matching, LastCardOfTheTableStopsInputWhenItStartsLeaving)
{
    DealTable({{Plain(9)}, {Tool(TCardKind::Hummer)}}, {10});
    ASSERT_TRUE(At(0, 0)->OnClick());
    EXPECT_TRUE(game->updateInput);
    // Already out of its group when its Match runs: none left.
    ASSERT_TRUE(At(1, 0)->OnClick());
    EXPECT_FALSE(game->updateInput);
}

} // namespace
