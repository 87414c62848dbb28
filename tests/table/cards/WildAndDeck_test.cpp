#include "MatchingFixture.h"

#include "platform/math/Mathf.h"
#include "table/panel/s_Gui.h"
#include "ui/widgets/s_Button.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Vector3;

Spec Wild(int number)
{
    return {number, TCardKind::Wild};
}

TEST_F(Matching, FreedWildCardGoesToTheRowAndIsPlayedFromThereAsTheTarget)
{
    // A joker under a five, and a nine that stays on the table.
    DealTable({{Wild(15), Plain(5)}, {Plain(9)}}, {6});
    s_LevelCard* joker = At(0, 0);
    s_LevelCard* five = At(0, 1);
    auto* row = game->sWildCards.get();

    ASSERT_TRUE(five->OnClick());
    // The flip that uncovers the joker collects it.
    RunUntil([&] { return joker->status == TCardStatus::WildInDeck; });
    EXPECT_TRUE(joker->isAnimating);
    EXPECT_TRUE(row->isWildAnimationNow);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(Data().wildCards, std::vector<std::int32_t>{15});
    EXPECT_TRUE(s_Player::ThisCardWasMatched(level->level, 0, joker->index));
    Land(*joker);
    EXPECT_FALSE(row->isWildAnimationNow);
    EXPECT_EQ(joker->transform().parent(), &row->transform());
    const Vector3 slot = row->transform().position() + row->GetPositionFor(0);
    EXPECT_NEAR(joker->transform().position().x, slot.x, 1e-3f);
    EXPECT_NEAR(joker->transform().position().y, slot.y, 1e-3f);
    EXPECT_NEAR(platform::Mathf::DeltaAngle(joker->transform().eulerAngles().z, row->GetRotationFor(0).z), 0, 0.1f);
    EXPECT_TRUE(joker->Clickable());
    // Collecting is no play: the combo stays, the count grows.
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(game->cardsMatched, 2);
    EXPECT_TRUE(game->updateInput);

    s_Player::time = 2;
    ASSERT_TRUE(joker->OnClick());
    EXPECT_EQ(s_Player::time, 8);
    EXPECT_EQ(joker->status, TCardStatus::DeckOpened);
    EXPECT_EQ(deck->GetTopCard(), joker);
    EXPECT_TRUE(Data().wildCards.empty());
    EXPECT_EQ(Data().jokerUsed, 1);
    Land(*joker);
    EXPECT_EQ(game->combo, 1);
    EXPECT_EQ(game->cardsMatched, 2);
    // Anything goes on the joker.
    EXPECT_TRUE(At(1, 0)->OnClick());
}

TEST_F(Matching, AWildCardFreeAtTheDealGoesToTheRowWhenTheDealEnds)
{
    // Played from the table it would match the five on the pile; it is collected instead.
    DealTable({{Wild(4)}, {Plain(9)}}, {5});
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(Data().wildCards, std::vector<std::int32_t>{4});
    EXPECT_EQ(deck->GetTopCard()->cardInfo.number, 5);
    EXPECT_EQ(game->combo, 0);
}

TEST_F(Matching, AClickOnAFreeTableWildCardCollectsItInsteadOfPlayingIt)
{
    DealTable({{Plain(4)}, {Plain(9)}}, {15});
    // Made wild once the deal is over, as the start-of-level extras do.
    s_LevelCard* wild = At(0, 0);
    wild->cardInfo.kind = TCardKind::Wild;
    ASSERT_TRUE(wild->OnClick());
    EXPECT_EQ(wild->status, TCardStatus::WildInDeck);
    Land(*wild);
    EXPECT_EQ(Data().wildCards, std::vector<std::int32_t>{4});
    // The joker stays the target and nothing was played.
    EXPECT_EQ(deck->GetTopCard()->cardInfo.number, 15);
    EXPECT_EQ(game->combo, 0);
    EXPECT_EQ(Data().cardsCollected, 0);
}

TEST_F(Matching, WildCardThatIsTheLastOnTheTableEndsInputAsItLeaves)
{
    DealTable({{Wild(12), Plain(5)}}, {6});
    s_LevelCard* wild = At(0, 0);
    ASSERT_TRUE(At(0, 1)->OnClick());
    EXPECT_TRUE(game->updateInput); // the wild card is still on the table
    RunUntil([&] { return wild->status == TCardStatus::WildInDeck; });
    EXPECT_FALSE(game->updateInput);
}

TEST_F(Matching, DeckCardTurnsOntoThePileAndEndsTheCombo)
{
    DealTable({{Plain(3)}, {Plain(10)}}, {9, 4, 12});
    ASSERT_TRUE(At(1, 0)->OnClick());
    EXPECT_EQ(game->combo, 1);
    s_LevelCard* next = deck->GetLastDeckCard();
    ASSERT_EQ(next->cardInfo.number, 4);
    const Vector3 startScale = next->transform().localScale();
    s_Player::time = 1;

    TurnDeck();
    EXPECT_EQ(s_Player::time, 8);
    EXPECT_EQ(game->combo, 0);
    EXPECT_TRUE(deck->isOpenFromDeckAnimationNow);
    EXPECT_EQ(deck->GetTopCard(), next);
    EXPECT_EQ(next->status, TCardStatus::DeckClosed); // face down until half-way
    EXPECT_EQ(deck->GetCardsLeft(), 1);

    // A second turn while this one runs does nothing.
    s_LevelCard* last = deck->GetLastDeckCard();
    TurnDeck();
    EXPECT_FALSE(last->isAnimating);
    EXPECT_EQ(deck->GetLastDeckCard(), last);

    for (int frame = 0; frame < 60 && next->status != TCardStatus::DeckOpened; ++frame) RunFrames(1);
    EXPECT_EQ(next->status, TCardStatus::DeckOpened);
    EXPECT_TRUE(next->isAnimating);
    EXPECT_TRUE(next->frontObj->activeSelf());
    EXPECT_FALSE(next->backObj->activeSelf());

    Land(*next);
    EXPECT_FALSE(deck->isOpenFromDeckAnimationNow);
    EXPECT_EQ(game->deckUsing, 1);
    const Vector3 place = deck->topCardPlace->position();
    EXPECT_NEAR(next->transform().position().x, place.x, 1e-3f);
    EXPECT_NEAR(next->transform().position().y, place.y, 1e-3f);
    EXPECT_EQ(next->transform().localScale(), startScale);
    // The three now plays on the four.
    EXPECT_TRUE(At(0, 0)->OnClick());

    // Turning the deck's last card brings the finish button in.
    auto& finish = game->sGui->finishButton->gameObject();
    EXPECT_FALSE(finish.activeSelf());
    TurnDeck();
    EXPECT_TRUE(finish.activeSelf());
}

// Turning the deck points out what could have been done: a card that plays on the old target,
// a hammer, and a key only while some lock is within reach.
struct HintCase {
    const char* name;
    bool lockReachable;
};

void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.name;
}

class Hints : public Matching, public ::testing::WithParamInterface<HintCase> {};

TEST_P(Hints, WiggleWhatCouldHaveBeenUsed)
{
    Spec locked = Plain(12);
    locked.locked = 1;
    // The locked card lies under a plain card unless it is reachable.
    std::vector<Spec> lockPile = GetParam().lockReachable ? std::vector<Spec>{locked}
                                                          : std::vector<Spec>{locked, Plain(2, 1)};
    DealTable({{Plain(7)}, {Plain(3)}, {Tool(TCardKind::Key)}, {Tool(TCardKind::Hummer)}, lockPile}, {8, 5});
    TurnDeck();

    EXPECT_TRUE(At(0, 0)->isAnimating);  // 7 on the old 8
    EXPECT_FALSE(At(1, 0)->isAnimating); // 3 did not fit
    EXPECT_TRUE(At(3, 0)->isAnimating);  // a hammer always fits
    EXPECT_EQ(At(2, 0)->isAnimating, GetParam().lockReachable);
}

INSTANTIATE_TEST_SUITE_P(Deck, Hints, ::testing::Values(HintCase{"LockInReach", true}, HintCase{"LockCovered", false}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
