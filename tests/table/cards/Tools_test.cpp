/*
 * Picks tool cards up with one click and uses them on another card with the next, through the
 * shared cursor, which holds the tool and the card it came from. Picking up hides the tool card
 * but leaves it in its group; the second click spends it or puts it back. A lock or fire goes when
 * its clip ends, and until then the card refuses further tools.
 */
#include "MatchingFixture.h"

#include "table/cursor/s_Cursor.h"

#include <string>

namespace {

class HeldTools : public Matching {
protected:
    // The check is EXPECT since GoogleTest's fatal ASSERT cannot be used in a function that
    // returns a value.
    s_Cursor& Cursor()
    {
        s_Cursor* cursor = s_Cursor::instance.get();
        EXPECT_NE(cursor, nullptr);
        return *cursor;
    }
};

TEST_F(HeldTools, FreeToolCardIsPickedUpEvenUnderArmour)
{
    Spec key = Tool(TCardKind::Key);
    key.armored = true;
    // The key's value is two, no neighbour of the eight, so picking it up asks for no match.
    DealTable({{key}}, {8});
    s_LevelCard* card = At(0, 0);

    EXPECT_TRUE(card->OnClick());
    EXPECT_EQ(Cursor().picked, TPickedObject::Key);
    EXPECT_EQ(Cursor().savedCard.get(), card);
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(At(0, 0), card); // held tools keep their place in the group
}

class WrongTarget : public HeldTools, public ::testing::WithParamInterface<bool> {};

TEST_P(WrongTarget, WigglesAndPutsTheToolBackExceptInATutorial)
{
    const bool tutorial = GetParam();
    s_Common::isTutorialNow = tutorial;
    DealTable({{Tool(TCardKind::Key)}, {Plain(5)}}, {8});
    s_LevelCard* key = At(0, 0);
    s_LevelCard* plain = At(1, 0);
    ASSERT_TRUE(key->OnClick());

    EXPECT_FALSE(plain->OnClick());
    EXPECT_TRUE(plain->isAnimating);
    // A tutorial keeps the key in hand, so its card stays hidden; in play the cursor is emptied
    // and the card shows again. The key is not spent either way.
    EXPECT_EQ(Cursor().picked, tutorial ? TPickedObject::Key : TPickedObject::None);
    EXPECT_EQ(key->gameObject().activeSelf(), !tutorial);
    EXPECT_EQ(key->status, TCardStatus::Opened);
    EXPECT_EQ(game->cardsMatched, 0);
}

INSTANTIATE_TEST_SUITE_P(Key, WrongTarget, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "Tutorial" : "Play"); });

TEST_F(HeldTools, KeyOpensALockWhenItsClipEndsAndTheCardRefusesClicksMeanwhile)
{
    Spec locked = Plain(5);
    locked.locked = 2;
    locked.blocked = 1;
    DealTable({{Tool(TCardKind::Key)}, {locked}, {Tool(TCardKind::Key)}}, {8});
    s_LevelCard* card = At(1, 0);
    ASSERT_TRUE(At(0, 0)->OnClick());
    EXPECT_TRUE(card->OnClick()); // planks do not stop a key
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_EQ(At(0, 0)->status, TCardStatus::DeckOpened); // the key is spent
    EXPECT_TRUE(card->isAnimating);
    EXPECT_EQ(card->cardInfo.locked, 2);

    // A second key while the first lock still opens: refused, and the key goes back.
    ASSERT_TRUE(At(2, 0)->OnClick());
    EXPECT_FALSE(card->OnClick());
    EXPECT_EQ(At(2, 0)->status, TCardStatus::Opened);
    EXPECT_TRUE(At(2, 0)->gameObject().activeSelf());

    RunUntil([&] { return !card->isAnimating; });
    EXPECT_EQ(card->cardInfo.locked, 1);
    // One lock is left, so the first object stays and the second goes; the count of unlocked cards
    // waits for the last lock.
    EXPECT_TRUE(card->lockedObjs[0]->activeSelf());
    EXPECT_FALSE(card->lockedObjs[1]->activeSelf());
    EXPECT_EQ(Data().cardsUnlocked, 0);
    EXPECT_EQ(card->cardInfo.blocked, 1);

    ASSERT_TRUE(At(2, 0)->OnClick());
    EXPECT_TRUE(card->OnClick());
    RunUntil([&] { return !card->isAnimating; });
    EXPECT_EQ(card->cardInfo.locked, 0);
    EXPECT_EQ(Data().cardsUnlocked, 1);
}

TEST_F(HeldTools, WaterPutsTheFireOutWhenItsClipEndsAndASecondWaterIsNotLostOnIt)
{
    Spec burning = Plain(5);
    burning.burned = true;
    DealTable({{Tool(TCardKind::Water)}, {burning}, {Tool(TCardKind::Water)}}, {8});
    s_LevelCard* card = At(1, 0);
    ASSERT_TRUE(At(0, 0)->OnClick());
    EXPECT_TRUE(card->OnClick());
    EXPECT_TRUE(card->cardInfo.burned);
    EXPECT_TRUE(card->isAnimating);
    // Counted at the click, while burned stays true until the clip ends.
    EXPECT_EQ(Data().burnedCardsBlowOuts, 1);

    ASSERT_TRUE(At(2, 0)->OnClick());
    EXPECT_FALSE(card->OnClick());
    EXPECT_EQ(At(2, 0)->status, TCardStatus::Opened);

    RunUntil([&] { return !card->isAnimating; });
    EXPECT_FALSE(card->cardInfo.burned);
    EXPECT_FALSE(card->burnedObj->activeSelf());
}

TEST_F(HeldTools, AsteroidStaysHeldOverACardItCannotStrike)
{
    Spec planked = Plain(7);
    planked.blocked = 1;
    DealTable({{Tool(TCardKind::Lamp)}, {planked}}, {8});
    Cursor().PickBonus(3);
    ASSERT_EQ(Cursor().picked, TPickedObject::Asteroid);
    // The lamp is not picked up in the asteroid's place, and the seven, which would fit the eight,
    // is held back by its plank. Unlike a key used on a wrong target, the asteroid is not put
    // back.
    for (s_LevelCard* card : {At(0, 0), At(1, 0)}) {
        card->OnClick();
        EXPECT_FALSE(card->isAnimating);
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(Cursor().picked, TPickedObject::Asteroid);
    }
}

} // namespace
