/*
 * Checks what the cursor holds: tool cards taken from the table, a torch and a fire joined into
 * one, and the asteroid bonus. Most steps go through Press, as a player's would, and some call
 * Pick, PickBonus, UnPick or a release method directly. A held card is hidden on the table while
 * an object at the cursor stands for it. The tests therefore compare picked, savedCard and
 * savedCard_additional with what is shown in both places.
 */
#include "table/cursor/s_Cursor.h"

#include "core/s_Const.h"
#include "table/TableFixture.h"

#include <string>

using platform::MouseButton;
using platform::Transform;
using platform::Vector2;

namespace {

// Six piles of two, each topped by a free card of these kinds, left to right.
s_levelData ToolPiles(const std::vector<TCardKind>& kinds)
{
    std::vector<std::vector<s_cardData>> piles;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // Piles stand 3 apart from -7.5 on, so six of them end at 7.5.
        auto pile = Pile(2, -7.5f + 3.0f * static_cast<float>(k));
        pile.back() = Kind(pile.back(), kinds[k]);
        piles.push_back(pile);
    }
    return Level(2 * static_cast<int>(kinds.size()) + 6, piles);
}

class CursorTest : public TableTest {
protected:
    s_LevelCard* Top(int g) const { return GroupCards(g).back(); }
    // Reads a member of the cursor chosen by the caller, so that a table row can name the object
    // belonging to its tool.
    Transform* Held(platform::Ref<Transform> s_Cursor::*object) const { return (Cursor().*object).get(); }
};

TEST_F(CursorTest, EachToolCardIsHeldByItsOwnObjectAndOnlyWhileNothingElseIs)
{
    struct Row {
        TCardKind kind;
        TPickedObject picked;
        platform::Ref<Transform> s_Cursor::*object;
    };
    // The piles are built from these rows in this order, so row g belongs to pile g.
    const Row rows[] = {
        {TCardKind::Key, TPickedObject::Key, &s_Cursor::pickedKeyTr},
        {TCardKind::Torch, TPickedObject::Torch, &s_Cursor::pickedTorchTr},
        {TCardKind::Fire, TPickedObject::Fire, &s_Cursor::pickedFireTr},
        {TCardKind::Water, TPickedObject::Water, &s_Cursor::pickedWaterTr},
        {TCardKind::Scythe, TPickedObject::Scythe, &s_Cursor::pickedScytheTr},
        {TCardKind::Lamp, TPickedObject::Lamp, &s_Cursor::pickedLampTr},
    };
    std::vector<TCardKind> kinds;
    for (const Row& row : rows) kinds.push_back(row.kind);
    Play(ToolPiles(kinds));

    for (int g = 0; g < 6; ++g) {
        const Row& row = rows[g];
        SCOPED_TRACE(static_cast<int>(row.kind));
        s_LevelCard* card = Top(g);
        Press(On(*card));
        EXPECT_EQ(Cursor().picked, row.picked);
        EXPECT_EQ(Cursor().savedCard.get(), card);
        EXPECT_FALSE(card->gameObject().activeSelf());
        EXPECT_EQ(Group(g).GetCardByIndexInGroup(1), card); // a held tool keeps its place
        // The other tools' objects must all be hidden. An object that is not set is passed over
        // here, but the row's own one has to exist.
        for (const Row& other : rows) {
            Transform* object = Held(other.object);
            if (object && other.object != row.object) {
                EXPECT_FALSE(object->gameObject().activeSelf());
            }
        }
        ASSERT_NE(Held(row.object), nullptr);
        EXPECT_TRUE(Held(row.object)->gameObject().activeSelf());

        // A second tool is not taken up over the first (a torch and a fire join, below).
        s_LevelCard* next = Top((g + 3) % 6);
        // The card three piles on is chosen so that a torch meets a scythe and a fire meets a
        // lamp: 1 with 4, 2 with 5. Neighbours would bring torch and fire together, which do join.
        Cursor().Pick(next);
        EXPECT_EQ(Cursor().picked, row.picked);
        EXPECT_EQ(Cursor().savedCard.get(), card);
        EXPECT_TRUE(next->gameObject().activeSelf());

        // Puts the tool back, so that the next round starts with an empty hand and finds its card
        // on top of its pile.
        Press(kEmptyTable, MouseButton::Secondary);
        ASSERT_EQ(Cursor().picked, TPickedObject::None);
        EXPECT_FALSE(Held(row.object)->gameObject().activeSelf());
    }

    // A card that is no tool is never held.
    Cursor().Pick(GroupCards(0).front());
    // The front card of a pile is the plain one under the tool. Pick leaves the cursor empty for
    // it.
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_EQ(Cursor().savedCard.get(), nullptr);
}

TEST_F(CursorTest, AFireTakenFirstJoinsATorchIntoABurningTorchThatLightsTheCursorLight)
{
    Play(ToolPiles({TCardKind::Fire, TCardKind::Torch, TCardKind::Torch}));
    s_LevelCard* fire = Top(0);
    s_LevelCard* torch = Top(1);

    Press(On(*fire));
    ASSERT_EQ(Cursor().picked, TPickedObject::Fire);
    Press(On(*torch));
    EXPECT_EQ(Cursor().picked, TPickedObject::BurningTorch);
    // The torch becomes the saved card and the fire the additional one, although the fire was
    // taken first.
    EXPECT_EQ(Cursor().savedCard.get(), torch);
    EXPECT_EQ(Cursor().savedCard_additional.get(), fire);
    EXPECT_TRUE(Cursor().pickedBurningTorch->gameObject().activeSelf());
    // The fire's own object gives way to that of the burning torch, so the two are not shown
    // together.
    EXPECT_FALSE(Cursor().pickedFireTr->gameObject().activeSelf());
    EXPECT_FALSE(torch->gameObject().activeSelf());

    // Nothing more joins a burning torch.
    Cursor().Pick(Top(2));
    EXPECT_EQ(Cursor().savedCard.get(), torch);
    // The third card stays on the table, which shows that it was refused and not taken in silence.
    EXPECT_TRUE(Top(2)->gameObject().activeSelf());
}

// Joining needs one of each kind. A second torch is refused like any other tool, and the first
// stays held.
TEST_F(CursorTest, TwoTorchesDoNotJoin)
{
    Play(ToolPiles({TCardKind::Torch, TCardKind::Torch}));
    Press(On(*Top(0)));
    Press(On(*Top(1)));
    EXPECT_EQ(Cursor().picked, TPickedObject::Torch);
    EXPECT_EQ(Cursor().savedCard.get(), Top(0));
    EXPECT_EQ(Cursor().savedCard_additional.get(), nullptr);
    EXPECT_TRUE(Top(1)->gameObject().activeSelf());
}

TEST_F(CursorTest, TheCursorIsAtThePointerAndTheHeldToolCatchesUpWithIt)
{
    Play(ToolPiles({TCardKind::Key}));
    Press(On(*Top(0)));
    Transform& key = *Cursor().pickedKeyTr;
    const float depth = key.position().z;

    const Vector2 target{3, -1};
    Point(target);
    Frame();
    const auto cursorAt = Cursor().tr->position();
    // The cursor itself is at the pointer after a single frame; the tool it carries is not.
    EXPECT_NEAR(cursorAt.x, target.x, 1e-3f);
    EXPECT_NEAR(cursorAt.y, target.y, 1e-3f);
    // Distance left in the plane, without depth. The pointer was last on the pile at x = -7.5,
    // about ten units away, so a tool that lags is still well over 0.5 off after one frame.
    const float first = (Vector2{key.position().x, key.position().y} - target).Magnitude();
    EXPECT_GT(first, 0.5f); // eases, does not jump
    Frames(30);
    EXPECT_NEAR(key.position().x, target.x, 0.01f);
    EXPECT_NEAR(key.position().y, target.y, 0.01f);
    // Catching up changes x and y; the depth must stay exactly as it was.
    EXPECT_EQ(key.position().z, depth);
}

TEST_F(CursorTest, ASpentToolTakesItsCardOutOfPlayAndSetsTheMoveTimerBack)
{
    struct Row {
        TCardKind kind;
        // The release method differs from tool to tool, so the row carries it and the loop calls
        // it through this pointer.
        void (s_Cursor::*release)();
    };
    const Row rows[] = {{TCardKind::Key, &s_Cursor::ReleasePickedKey},
                        {TCardKind::Water, &s_Cursor::ReleasePickedWater}};
    Play(ToolPiles({rows[0].kind, rows[1].kind}));
    int g = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        s_LevelCard* card = Top(g);
        Press(On(*card));
        // A value other than the full move time, so that the reset can be seen.
        s_Player::time = 3;
        const auto release = row.release;
        (Cursor().*release)();
        // Spending a tool takes both calls: the release for its kind, then letting go of it. The
        // checks below look at the result of the two together.
        Cursor().UnPick(false);
        EXPECT_EQ(s_Player::time, s_Const::moveTime);
        EXPECT_EQ(card->status, TCardStatus::DeckOpened);
        EXPECT_FALSE(card->gameObject().activeSelf());
        EXPECT_TRUE(card->iconRend->gameObject().activeSelf()); // for undo to show it again
        EXPECT_EQ(Cursor().picked, TPickedObject::None);
        EXPECT_EQ(Cursor().savedCard.get(), nullptr);
        // The card it covered turns face up and is free.
        Frames(30);
        // Being available means face up, uncovered and no longer flipping. A flip takes 24 frames,
        // so 30 leave a little room.
        EXPECT_TRUE(GroupCards(g).front()->isAvaliable(false));
        ++g;
    }
}

TEST_F(CursorTest, TheAsteroidWaitsOverItsBonusAndIsTheOnlyBonusHeld)
{
    Play(ToolPiles({TCardKind::Key}));
    // These three kinds are not held by the cursor, so PickBonus leaves it empty for them.
    for (int kind : {0, 1, 2}) {
        Cursor().PickBonus(kind);
        EXPECT_EQ(Cursor().picked, TPickedObject::None) << kind;
    }
    Cursor().PickBonus(3);
    EXPECT_EQ(Cursor().picked, TPickedObject::Asteroid);
    // The asteroid appears at a fixed place and not at the pointer, which has not been moved here.
    const auto at = Cursor().pickedAsteroid->position();
    EXPECT_NEAR(at.x, -3.84f, 1e-4f);
    EXPECT_NEAR(at.y, -3.457f, 1e-4f);
    EXPECT_TRUE(Cursor().pickedAsteroid->gameObject().activeSelf());
    // Must come before the key is pressed, as the cursor would otherwise still be holding the
    // asteroid.
    Cursor().UnPick(true);

    // Not over a held tool.
    Press(On(*Top(0)));
    Cursor().PickBonus(3);
    EXPECT_EQ(Cursor().picked, TPickedObject::Key);
    EXPECT_FALSE(Cursor().pickedAsteroid->gameObject().activeSelf());
}

TEST_F(CursorTest, TheStaticQueriesGoThroughTheCurrentCursor)
{
    Play(ToolPiles({TCardKind::Key}));
    Press(On(*Top(0)));
    ASSERT_EQ(s_Cursor::GetPickedObjectStatus(), TPickedObject::Key);
    s_Cursor::SetPickedObjectsVisibility(false);
    EXPECT_FALSE(Cursor().pickedObjects->gameObject().activeSelf());
    s_Cursor::SetPickedObjectsVisibility(true);
    EXPECT_TRUE(Cursor().pickedObjects->gameObject().activeSelf());

    // Clears the reference to the current cursor while the cursor object still holds the key. The
    // query then has to answer None instead of following an empty reference.
    s_Cursor::instance.Reset();
    EXPECT_EQ(s_Cursor::GetPickedObjectStatus(), TPickedObject::None);
    // Nothing is checked after this call; getting through it without a current cursor is the test.
    s_Cursor::SetPickedObjectsVisibility(false);
}

} // namespace
