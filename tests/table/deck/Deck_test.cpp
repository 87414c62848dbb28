/*
 * Checks the closed deck and the open pile beside it: where cards lie, which of them are shown,
 * where effects start and how the deal is timed. The fixture builds the deck, the pile's place and
 * the controller by hand, and Fill adds cards numbered by z from 0. Cards are opened from the high
 * end, so the last deck card is the next to go to the pile. After such a move the sort methods
 * decide anew which cards are shown, so the tests call them before looking.
 */
#include "table/deck/s_Deck.h"

#include "core/s_Const.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/s_Game.h"

#include <gtest/gtest.h>

#include <set>

namespace {
constexpr platform::Vector3 kDeckAt{0.87f, -4.18f, 0};
// Relative to the deck, as the place is its child: in the world it lies at x = 0.87 + 1.9 = 2.77.
constexpr platform::Vector3 kPlaceAt{1.9f, 0, 0};

void ExpectNear(platform::Vector3 actual, platform::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A deck with its open-pile place and the controller that holds it, on a fresh runtime.
class DeckTest : public ::testing::Test {
protected:
    DeckTest()
    {
        // The members below are built before this body runs, so the runtime already exists when
        // the statics are cleared.
        platform::Statics::ResetAll();
        s_Player::New("deck", "deck.sav");
        platform::GameObject::Create("Templates")->AddComponent<s_Templates>()->LoadCards();
        auto* deckObj = platform::GameObject::Create("Deck");
        deckObj->transform().SetPosition(kDeckAt);
        deck = deckObj->AddComponent<s_Deck>();
        deck->deckTr = &deckObj->transform();
        auto* place = platform::GameObject::Create("topCardPlace", &deckObj->transform());
        place->transform().SetLocalPosition(kPlaceAt);
        deck->topCardPlace = &place->transform();
        platform::GameObject::Create("Game")->AddComponent<s_Game>()->sDeck = deck;
    }
    // This body runs before the members are destroyed, so the statics are cleared while the
    // runtime is still alive.
    ~DeckTest() override { platform::Statics::ResetAll(); }

    // Deck cards z = 0..count - 1, each a different value.
    void Fill(int count)
    {
        for (int z = 0; z < count; ++z) {
            TCardInfo info;
            // Suits repeat after 4 cards and numbers after 13, so a pair comes back after 52 at
            // the earliest; card 13 is a 2 again, but of suit 1.
            info.suit = z % 4;
            info.number = 2 + z % 13;
            deck->CreateCard(info, z);
        }
    }
    std::set<int> ShownDeckCards() const
    {
        std::set<int> shown;
        for (const auto& ref : deck->GetDeckCards())
            if (ref->gameObject().activeSelf()) shown.insert(ref->z);
        return shown;
    }

    // The order matters: the host is given the runtime and the backend, so it is declared after
    // them and destroyed before them.
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    s_Deck* deck = nullptr;
};

TEST_F(DeckTest, TheFirstEightCardsFanOutAndTheRestStack)
{
    Fill(12);
    // The first eight values fit -0.5 - 20 / (10 + 3z): z = 0 gives -2.5, z = 5 gives -0.5 - 20 /
    // 25 = -1.3. From z = 8 on the cards share one place, the value for z = 9.
    const float expectedX[12] = {-2.5f,       -2.0384615f, -1.75f,      -1.5526316f, -1.4090909f, -1.3f,
                                 -1.2142857f, -1.1451613f, -1.0405405f, -1.0405405f, -1.0405405f, -1.0405405f};
    ASSERT_EQ(deck->GetCardsLeft(), 12);
    for (const auto& ref : deck->GetDeckCards()) {
        const int z = ref->z;
        SCOPED_TRACE(z);
        EXPECT_NEAR(ref->transform().localPosition().x, expectedX[z], 1e-5f);
        EXPECT_EQ(ref->transform().localPosition().y, 0);
        EXPECT_EQ(ref->transform().parent(), &deck->transform());
        // Cards 0 to 8 have a shadow: the eight of the fan and the lowest of the stack. The others
        // lie exactly on that one.
        EXPECT_EQ(ref->Shadow(), z < 9);
        EXPECT_EQ(ref->status, TCardStatus::DeckClosed);
        EXPECT_EQ(ref->cardInfo.number, 2 + z % 13);
        EXPECT_EQ(ref->cardInfo.suit, z % 4);
    }
    EXPECT_EQ(deck->GetFirstDeckCard()->z, 0);
    EXPECT_EQ(deck->GetLastDeckCard()->z, 11);
}

TEST_F(DeckTest, AfterTheFirstTargetIsTurnedTheStackShowsOnlyItsTopCards)
{
    Fill(12);
    auto* first = deck->GetLastDeckCard();
    // Moves card 11 from the deck to the pile without a flight, which leaves 0 to 10 in the deck.
    first->OpenFromDeckInstant();
    deck->SortDeckCards();

    // The fan, the lowest stacked card 8 and the last card 10 are shown. Card 9 lies between those
    // two at the same place and is hidden.
    EXPECT_EQ(ShownDeckCards(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(deck->GetCardsLeft(), 11);
    EXPECT_EQ(deck->GetTopCard(), first);
    EXPECT_EQ(first->status, TCardStatus::DeckOpened);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(deck->isOpenFromDeckAnimationNow);
    ExpectNear(first->transform().position(), deck->topCardPlace->position());

    // A stacked card that is flying stays shown whatever the count.
    auto* nine = deck->GetDeckCards()[9].get();
    // Card 9 is the one hidden above, so showing it again can only come from this flag.
    nine->isAnimating = true;
    deck->SortDeckCards();
    EXPECT_TRUE(nine->gameObject().activeSelf());
}

TEST_F(DeckTest, TheOpenPileShowsOnlyItsTargetAndTheCardUnderAFlyingOne)
{
    Fill(3);
    std::vector<s_LevelCard*> pile;
    // Takes cards from the high end until the deck is empty and the call gives null, so pile[0] is
    // z = 2 and pile[2], the target, is z = 0.
    while (auto* card = deck->GetLastDeckCard()) {
        deck->ReplaceFromDeckToTop(card);
        // The move alone is made here without the opening routine, so the status is set by hand.
        card->status = TCardStatus::DeckOpened;
        pile.push_back(card);
    }
    ASSERT_EQ(deck->GetCardsLeft(), 0);
    deck->SortTopDeck();
    EXPECT_FALSE(pile[0]->gameObject().activeSelf());
    EXPECT_FALSE(pile[1]->gameObject().activeSelf());
    EXPECT_TRUE(pile[2]->gameObject().activeSelf());
    // Sorting also puts the buried cards back to DeckClosed; the target alone keeps DeckOpened.
    EXPECT_EQ(pile[0]->status, TCardStatus::DeckClosed);
    EXPECT_EQ(pile[1]->status, TCardStatus::DeckClosed);
    EXPECT_EQ(pile[2]->status, TCardStatus::DeckOpened);
    EXPECT_EQ(deck->GetTopCard(), pile[2]);

    // While the target is still flying in, the card it will cover stays in sight.
    pile[2]->isAnimating = true;
    deck->SortTopDeck();
    EXPECT_FALSE(pile[0]->gameObject().activeSelf());
    EXPECT_TRUE(pile[1]->gameObject().activeSelf());

    // Taking the target back (undo) leaves the one under it on top.
    deck->RemoveFromTop(pile[2]);
    // Off the pile first, then into the deck, so that the card is not in both at once.
    deck->AddToDeck(pile[2]);
    pile[2]->isAnimating = false;
    deck->SortTopDeck();
    EXPECT_EQ(deck->GetTopCard(), pile[1]);
    EXPECT_TRUE(pile[1]->gameObject().activeSelf());
    // The returned card is the last of the deck again, so it would be the next one opened.
    EXPECT_EQ(deck->GetLastDeckCard(), pile[2]);
}

TEST_F(DeckTest, EffectsStartFromTheMiddleOfTheDeck)
{
    // An empty deck has no cards to average, so a fixed point is given instead.
    ExpectNear(deck->GetAverageDeckPosition(), {-0.9f, -4.18f, 0});
    Fill(10);
    // Halfway between the first and the last card, not the mean of all ten: (-2.5 - 1.0405) / 2 =
    // -1.7703, which with the deck's own x of 0.87 gives about -0.9003.
    const float middle = (s_Deck::LayoutX(0) + s_Deck::LayoutX(9)) / 2;
    ExpectNear(deck->GetAverageDeckPosition(), {kDeckAt.x + middle, kDeckAt.y, 0});
}
TEST_F(DeckTest, TheDealSpreadsTheLandingsOverOneSecond)
{
    Fill(11);
    // Leaves ten deck cards and one on the pile. The pile card goes last into the list below, at
    // index 10.
    deck->GetLastDeckCard()->OpenFromDeckInstant();
    std::vector<s_LevelCard*> cards;
    for (const auto& ref : deck->GetDeckCards()) cards.push_back(ref.get());
    cards.push_back(deck->GetTopCard());
    deck->StartAnim();
    // StartAnim moves the cards to the start point at once, before a frame has run.
    ExpectNear(cards[3]->transform().localPosition(), s_Const::startAnimStartPosForDeckCards);

    // Deck card a of D = 10 waits a / 10 + 0.2 s at the start point, the pile card 0.3 s.
    std::vector<int> firstMove(cards.size(), 0);
    for (int frame = 1; frame <= 240; ++frame) {
        host.RunFrame();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto moved = cards[i]->transform().localPosition() - s_Const::startAnimStartPosForDeckCards;
            // Zero stands for a card that has not moved yet, so just the first frame with a
            // visible shift is kept.
            if (!firstMove[i] && moved.Magnitude() > 1e-4f) firstMove[i] = frame;
        }
    }
    for (std::size_t a = 0; a < 10; ++a) {
        SCOPED_TRACE(a);
        // Card 0 leaves after 0.2 s, 12 frames, and card 9 after 1.1 s, 66 frames. The 240 frames
        // run above leave time for the last ones to land.
        EXPECT_NEAR(firstMove[a], (static_cast<float>(a) / 10 + 0.2f) * 60, 1.5f);
    }
    EXPECT_NEAR(firstMove[10], 0.3f * 60, 1.5f);

    // All landed where the layout put them, the target face up on its place; the count is the
    // deck's, without the target.
    EXPECT_EQ(deck->startCardsLeftCount, 10);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(cards[i]->isAnimating);
        // The flight must end where the layout puts the card for its z, so cards 8 and 9 land on
        // the same x.
        EXPECT_NEAR(cards[i]->transform().localPosition().x, s_Deck::LayoutX(cards[i]->z), 1e-4f);
        EXPECT_FALSE(cards[i]->isTurnedOver);
    }
    EXPECT_TRUE(cards[10]->isTurnedOver);
    ExpectNear(cards[10]->transform().position(), deck->topCardPlace->position());
}
} // namespace
