/*
 * Checks how cards in a group block one another and how that decides which are clickable and face
 * up. The tests deal small piles, take cards off or put them back, and then call
 * RecalculateClickableObjects, which applies the changed cover to the cards beneath. In a pile,
 * index 0 is the bottom card and higher indexes lie over it. The last test covers lookup by the
 * place a card was dealt to, which differs from its position in the list once cards leave.
 */
#include "table/TableFixture.h"

#include <ostream>

namespace {

// Takes a table card off the table the way a match does.
void Match(s_Level& level, s_LevelCard& card)
{
    // The status changes as well as the group's list, since the covering card's link outlives a
    // match and must stop blocking by other means.
    card.status = TCardStatus::DeckOpened;
    level.RemoveFromGroups(&card);
}

enum class Cover { Closed, Opened, Matched, Hidden, Destroyed };

struct CoverCase {
    Cover top;
    bool covered;
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    // Indexed by the value of Cover, so the order here must follow the enum.
    static constexpr const char* names[] = {"closed", "opened", "matched", "hidden", "destroyed"};
    *os << "covering card " << names[static_cast<int>(c.top)];
}

class Covering : public LevelTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covering, ALinkCoversWhileItsCardLiesOnTheTable)
{
    Deal(Level(52, {Pile(2, 0)}));
    auto cards = GroupCards(0);
    s_LevelCard& bottom = *cards[0];
    s_LevelCard& top = *cards[1];
    switch (GetParam().top) {
    case Cover::Closed: top.status = TCardStatus::Closed; break;
    case Cover::Opened: break;
    case Cover::Matched: Match(*level, top); break;
    case Cover::Hidden: top.gameObject().SetActive(false); break;
    case Cover::Destroyed:
        platform::Destroy(&top.gameObject());
        // Destruction is carried through at the end of the frame; without this the link would be
        // inspected while the object still exists.
        runtime.FinishFrame();
        break;
    }
    EXPECT_EQ(bottom.isBlocked(), GetParam().covered);
    // The link itself stays unless its card is gone.
    EXPECT_EQ(bottom.blockLinks.size(), GetParam().top == Cover::Destroyed ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Top, Covering,
                         ::testing::Values(CoverCase{Cover::Closed, true}, CoverCase{Cover::Opened, true},
                                           CoverCase{Cover::Matched, false}, CoverCase{Cover::Hidden, false},
                                           CoverCase{Cover::Destroyed, false}));

TEST_F(LevelTest, AForceRotatedCardShowsItsFaceWhileCoveredAndOpensWithoutAFlip)
{
    auto pile = Pile(2, 0);
    // Only the bottom card is forced, so it lies face up while its status is still Closed: showing
    // a face does not make a card playable.
    pile[0].forceRotated = true;
    Deal(Level(52, {pile}));
    auto cards = GroupCards(0);
    s_LevelCard& bottom = *cards[0];
    EXPECT_EQ(bottom.status, TCardStatus::Closed);
    EXPECT_TRUE(bottom.isTurnedOver);
    EXPECT_FALSE(bottom.Clickable());
    Settle();

    Match(*level, *cards[1]);
    level->RecalculateClickableObjects(false);
    EXPECT_EQ(bottom.status, TCardStatus::Opened);
    // The face already shows, so the card opens within the call and no frames need to run.
    EXPECT_FALSE(bottom.isRotating);
    EXPECT_TRUE(bottom.Clickable());
}

TEST_F(LevelTest, UncoveredCardsFlipUpAndCoveredOnesFlipDown)
{
    Deal(Level(52, {Pile(3, 0)}));
    Settle();
    auto cards = GroupCards(0);
    s_LevelCard& middle = *cards[1];
    s_LevelCard& top = *cards[2];

    Match(*level, top);
    level->RecalculateClickableObjects(false);
    EXPECT_TRUE(middle.Clickable());
    EXPECT_TRUE(middle.isRotating);
    // The card is clickable as soon as it is uncovered, but its status becomes Opened only when
    // the flip ends.
    EXPECT_EQ(middle.status, TCardStatus::Closed);
    // A second pass while it flips starts nothing new.
    level->RecalculateClickableObjects(false);
    for (int frame = 0; frame < 30; ++frame) host.RunFrame();
    EXPECT_FALSE(middle.isRotating);
    EXPECT_TRUE(middle.isTurnedOver);
    EXPECT_EQ(middle.status, TCardStatus::Opened);
    EXPECT_EQ(cards[0]->status, TCardStatus::Closed);

    // Undo brings the top card back: the middle one turns face down again.
    top.status = TCardStatus::Opened;
    // Match took the card out of its group, so undoing it needs both the old status and the
    // membership restored.
    Group(0).AddCard(&top);
    level->RecalculateClickableObjects(false);
    EXPECT_FALSE(middle.Clickable());
    EXPECT_TRUE(middle.isRotating);
    for (int frame = 0; frame < 30; ++frame) host.RunFrame();
    EXPECT_FALSE(middle.isTurnedOver);
    EXPECT_EQ(middle.status, TCardStatus::Closed);
}

TEST_F(LevelTest, CardsAreFoundByTheirPlaceAtDealTime)
{
    Deal(Level(52, {Pile(3, 0)}));
    s_Group& group = Group(0);
    auto cards = GroupCards(0);
    Match(*level, *cards[0]);
    // With place 0 gone, the list holds places 1 and 2 at positions 0 and 1, so place 2 gives 1. A
    // place not found also gives 0, so only the card lookup, which returns null, tells a miss from
    // the first position.
    EXPECT_EQ(group.GetIndexFromIndexInGroup(2), 1);
    EXPECT_EQ(group.GetIndexFromIndexInGroup(0), 0);
    EXPECT_EQ(group.GetIndexFromIndexInGroup(7), 0);
    EXPECT_EQ(group.GetCardByIndexInGroup(2), cards[2]);
    EXPECT_EQ(group.GetCardByIndexInGroup(0), nullptr);

    // The last card of that place counts, and one whose object is gone is passed over.
    group.AddCard(cards[0]);
    // Two cards now claim place 2, and the one added later sits further back in the list.
    cards[0]->indexInGroup = 2;
    EXPECT_EQ(group.GetCardByIndexInGroup(2), cards[0]);
    platform::Destroy(&cards[0]->gameObject());
    runtime.FinishFrame();
    EXPECT_EQ(group.GetCardByIndexInGroup(2), cards[2]);

    group.RemoveCard(cards[2]);
    // Removing a card that has already left must do no harm.
    group.RemoveCard(cards[2]);
    EXPECT_EQ(group.GetCardByIndexInGroup(2), nullptr);
}

} // namespace
