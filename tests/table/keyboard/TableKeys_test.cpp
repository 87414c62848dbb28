/*
 * Drives the table by keyboard alone and checks where the highlight goes and what each key does to
 * the game. Every test starts from three piles of three cards, so exactly three tops are free. Key
 * presses are queued on the headless backend and take effect as frames run, after which the tests
 * read the highlight from s_TableKeys and the outcome from the deck, the level or the player's
 * state.
 */
#include "table/keyboard/s_TableKeys.h"

#include "core/TDifficulty.h"
#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "table/TableFixture.h"
#include "table/deck/s_Deck.h"

#include <algorithm>
#include <set>
#include <utility>

using platform::InputEvent;
using platform::Key;

namespace {

class TableKeysTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        keys = game->transform().Find("TableKeys")->gameObject().GetComponent<s_TableKeys>();
        Play(Level(12, {Pile(3, -3), Pile(3, 0), Pile(3, 3)}));
    }
    void Tap(Key key)
    {
        // Events are booked for the next two frames, and both are then run, so press and release
        // are handled before Tap returns.
        backend.At(frame + 1, InputEvent::KeyDown(key));
        backend.At(frame + 2, InputEvent::KeyUp(key));
        Frames(2);
    }
    s_TableKeys* keys = nullptr;
};

} // namespace

TEST_F(TableKeysTest, TheArrowsWalkWhatAClickReachesAndNeverACoveredCard)
{
    EXPECT_FALSE(keys->ring->activeSelf()); // no highlight before a key
    std::set<const s_LevelCard*> visited;
    bool deckSeen = false;
    // The walk goes past both ends and through the deck, so edge moves are checked as well as
    // plain steps.
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Right, Key::Right, Key::Right, Key::Right, Key::Down,
                          Key::Left, Key::Left, Key::Up, Key::Right, Key::Right, Key::Right}) {
        Tap(key);
        ASSERT_TRUE(keys->ring->activeSelf());
        deckSeen = deckSeen || keys->DeckHighlighted();
        if (s_LevelCard* card = keys->HighlightedCard()) {
            EXPECT_TRUE(card->Clickable());
            EXPECT_FALSE(card->isBlocked());
            visited.insert(card);
        }
    }
    EXPECT_EQ(visited.size(), 3u); // the three free tops
    EXPECT_TRUE(deckSeen);

    // A click hides the highlight; the next arrow brings it back.
    Press(kEmptyTable);
    EXPECT_FALSE(keys->ring->activeSelf());
}

TEST_F(TableKeysTest, EnterPlaysTheHighlightedCardAndTheHighlightMovesOnToAFreeOne)
{
    Tap(Key::Right);
    s_LevelCard* card = keys->HighlightedCard();
    ASSERT_NE(card, nullptr);
    const s_LevelCard* target = deck->GetTopCard();
    ASSERT_NE(target, nullptr);
    // Forces a match by making the numbers differ by one: a target of 9 gives 10, while 14 gives
    // 13 instead of going higher.
    card->cardInfo.number = target->cardInfo.number == 14 ? 13 : target->cardInfo.number + 1;
    Tap(Key::Return);
    Frames(120);
    const auto free = level->GetClickableCards();
    EXPECT_EQ(std::find(free.begin(), free.end(), card), free.end());
    EXPECT_EQ(deck->GetTopCard(), card);
    // The played card is now the deck's top card, so the highlight must have moved to another
    // card, the deck or a button.
    ASSERT_TRUE(keys->HighlightedCard() || keys->DeckHighlighted() || keys->HighlightedButton());
    if (s_LevelCard* now = keys->HighlightedCard()) {
        EXPECT_FALSE(now->isBlocked());
    }
}

TEST_F(TableKeysTest, DTurnsTheDeckAsEnterDoesOnTheDeck)
{
    const int left = deck->GetCardsLeft();
    Tap(Key::D);
    Frames(60);
    EXPECT_EQ(deck->GetCardsLeft(), left - 1);

    // The highlight's path to the deck depends on where it starts, so Down is repeated until it
    // arrives. Each tap runs two frames, and the frame limit ends the test if it never does.
    while (!keys->DeckHighlighted()) {
        Tap(Key::Down);
        ASSERT_LT(frame, 4000);
    }
    Tap(Key::Space);
    Frames(60);
    EXPECT_EQ(deck->GetCardsLeft(), left - 2);
}

TEST_F(TableKeysTest, AMoveByKeysStartsTheTimedDifficultysMoveTimer)
{
    // Set after the deal but before the first move, which is what starts the countdown.
    s_Player::saveData.difficulty = 1;
    Tap(Key::D);
    Frames(150); // two and a half seconds
    EXPECT_LT(s_Player::time, s_Const::moveTime);
}

TEST_F(TableKeysTest, HPointsAtACardThatFitsTheOpenCardElseAtTheDeck)
{
    const s_LevelCard* target = deck->GetTopCard();
    ASSERT_NE(target, nullptr);
    const int fits = target->cardInfo.number == 14 ? 13 : target->cardInfo.number + 1;
    const auto free = level->GetClickableCards();
    ASSERT_EQ(free.size(), 3u);
    // None fits: the hint names the deck.
    for (s_LevelCard* card : free) card->cardInfo.number = target->cardInfo.number;
    Tap(Key::H);
    EXPECT_TRUE(keys->DeckHighlighted());
    // The last free card fits: the hint goes there, whatever was highlighted before.
    free.back()->cardInfo.number = fits;
    Tap(Key::H);
    EXPECT_EQ(keys->HighlightedCard(), free.back());
    EXPECT_TRUE(free.back()->isAnimating); // the hint's wiggle
}

TEST_F(TableKeysTest, AHintCostsTheRunningComboExceptOnTheRelaxedDifficulty)
{
    for (const auto& [difficulty, kept] : {std::pair{TDifficulty::Normal, false}, std::pair{TDifficulty::Timed, false},
                                           std::pair{TDifficulty::Relaxed, true}}) {
        s_Player::saveData.difficulty = static_cast<std::int32_t>(difficulty);
        // Restored on each round, because a hint in the previous one may have cleared it.
        game->combo = 3;
        Tap(Key::H);
        EXPECT_EQ(game->combo, kept ? 3 : 0) << static_cast<int>(difficulty);
    }
}
