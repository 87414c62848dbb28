/*
 * Plays a level card's routines and queries frame by frame and checks the state they leave. A test
 * builds cards with MakeCard, starts a routine on a holder object or on the card itself, and steps
 * time with RunFrames or FramesUntil. StartRoutine runs a routine up to its first wait at once, so
 * the step it makes has to be counted along with the frames that follow. Times become frame counts
 * at 60 a second, mostly with a frame or more of tolerance for rounding. Flags such as isRotating
 * and isAnimating tell when a routine has ended.
 */
#include "CardFixture.h"

#include "profile/s_Player.h"
#include "table/level/s_Level.h"

#include <cmath>

namespace {

using platform::Quaternion;
using platform::Vector3;

// Stands in for the group object the flips run on.
class Holder : public platform::Component {};

// Adds a second object to run routines on, so that a routine and the card it moves can be ended
// separately.
class LevelCard : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        holder = platform::GameObject::Create("group")->AddComponent<Holder>();
        RunFrames(1); // so the first step of a routine started here sees a frame's time
    }

    // Frames run until the condition holds (the frame it first holds counts), at most `limit`.
    template <class Condition>
    int FramesUntil(Condition done, int limit = 400)
    {
        // The condition is tested after a frame has run, so one that already holds still costs a
        // frame and gives 1, not 0.
        for (int frames = 1; frames <= limit; ++frames) {
            RunFrames(1);
            if (done()) return frames;
        }
        // A timeout gives -1. Callers that add it to the steps already made, or compare it with a
        // lower bound, then fail: 6 + -1 = 5 is far from 12.
        return -1;
    }

    // Engine angles come back as 0 to 360, so a tilt of -15 reads as 345; this turns it into -15
    // again and leaves 10 as 10.
    static float Near180(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

    Holder* holder = nullptr;
};

TEST_F(LevelCard, FaceUpFlipTakesAFifthOfASecondPerHalf)
{
    s_LevelCard& card = MakeCard(Card(2, 9), TCardStatus::Closed);
    // No frame is run before the checks below: what they see was set by the step made inside
    // StartRoutine.
    holder->StartRoutine(card.iRotate(false));
    EXPECT_TRUE(card.isRotating);
    EXPECT_TRUE(card.backObj->activeSelf());
    EXPECT_EQ(card.backRend->sortingOrder(), 100);

    // Six steps in: a quarter of the way, the body turned 135 degrees and narrowed to 0.71.
    RunFrames(5);
    // The whole flip is 24 steps, so 6 / 24 = 0.25 of the 180 degrees are done, 45, and 135 are
    // left. Angle gives the size of the turn without its direction.
    EXPECT_NEAR(Quaternion::Angle(card.cardTr->localRotation(), Quaternion::identity()), 135, 1.5f);
    // Takes a point 0.8 to the side of the card's middle into the world and subtracts the middle,
    // which leaves the turned half-width. Its x should be 0.8 * 0.707 = 0.57; fabs is needed
    // because past 90 degrees the point lies on the other side.
    const Vector3 edge = card.cardTr->TransformPoint({0.8f, 0, 0}) - card.cardTr->position();
    EXPECT_NEAR(std::fabs(edge.x), 0.8f * std::cos(45 * 3.14159265f / 180), 0.02f);
    EXPECT_TRUE(card.backObj->activeSelf());
    EXPECT_FALSE(card.frontObj->activeSelf());

    // Step 12 reaches t = 0.5: the back goes, face and its effects come.
    const int half = 6 + FramesUntil([&] { return !card.backObj->activeSelf(); });
    // The 6 added above are the step made by StartRoutine and the five frames after it.
    EXPECT_NEAR(half, 12, 1);
    EXPECT_TRUE(card.frontObj->activeSelf());
    EXPECT_TRUE(card.frontFxObj->activeSelf());
    // The face is in sight by now, but the status changes at the end of the flip, not at the half.
    EXPECT_EQ(card.status, TCardStatus::Closed);

    const int full = half + FramesUntil([&] { return !card.isRotating; });
    EXPECT_NEAR(full, 24, 1); // 0.4 s at 60 frames a second
    EXPECT_TRUE(card.isTurnedOver);
    EXPECT_EQ(card.status, TCardStatus::Opened);
    EXPECT_NEAR(Quaternion::Angle(card.cardTr->localRotation(), Quaternion::identity()), 0, 0.01f);
    EXPECT_FALSE(card.forceRotated);
}

// The argument of iRotate ends up in forceRotated. A card whose body is already face up has
// nothing left to turn, so its flip ends inside StartRoutine.
TEST_F(LevelCard, ForcedFlipSetsTheFlagAndASecondFinishesAtOnce)
{
    s_LevelCard& card = MakeCard(Card(2, 9), TCardStatus::Closed);
    holder->StartRoutine(card.iRotate(true));
    EXPECT_TRUE(card.forceRotated);
    FramesUntil([&] { return !card.isRotating; });
    // Puts back the status alone; the body stays as the first flip left it. The next flip has to
    // set the status right without running a frame.
    card.status = TCardStatus::Closed;
    holder->StartRoutine(card.iRotate(false));
    EXPECT_FALSE(card.isRotating);
    EXPECT_EQ(card.status, TCardStatus::Opened);
}

TEST_F(LevelCard, FaceDownFlipShowsTheBackHalfWay)
{
    s_LevelCard& card = MakeCard(Card(2, 9), TCardStatus::Opened);
    // The face-down flip mirrors the other one: the back stays hidden for the first half and the
    // face goes when the back comes.
    holder->StartRoutine(card.iBackRotate());
    EXPECT_TRUE(card.isRotating);
    EXPECT_FALSE(card.backObj->activeSelf());
    // The 1 is the step StartRoutine has made, the one step so far.
    const int half = 1 + FramesUntil([&] { return card.backObj->activeSelf(); });
    EXPECT_NEAR(half, 12, 1);
    EXPECT_FALSE(card.frontObj->activeSelf());
    EXPECT_EQ(card.backRend->sortingOrder(), 100);
    const int full = half + FramesUntil([&] { return !card.isRotating; });
    EXPECT_NEAR(full, 24, 1);
    EXPECT_FALSE(card.isTurnedOver);
    EXPECT_EQ(card.status, TCardStatus::Closed);
}

// A flip can lose its card or its runner. The first must end it quietly, the second freezes it
// where it is, with no closing step.
TEST_F(LevelCard, FlipStopsWithTheGroupAndOnALostCard)
{
    s_LevelCard& card = MakeCard(Card(2, 9), TCardStatus::Closed);
    holder->StartRoutine(card.iRotate(false));
    RunFrames(3);
    // The holder lives on, so the routine is still stepped after its card is gone and has to
    // notice that by itself.
    platform::Destroy(&card.gameObject());
    RunFrames(30); // the group's routine must not touch the destroyed card

    s_LevelCard& other = MakeCard(Card(2, 9), TCardStatus::Closed);
    holder->StartRoutine(other.iRotate(false));
    // Switching the holder off stops its routines. The 30 frames would be enough for a whole flip
    // of 24, so isRotating still being true shows that nothing finished it or cleaned up after it.
    holder->gameObject().SetActive(false);
    RunFrames(30);
    EXPECT_TRUE(other.isRotating);
    EXPECT_EQ(other.status, TCardStatus::Closed);
}

TEST_F(LevelCard, CoveringCountsOnlyShownCardsLyingOnTheTable)
{
    s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Opened);
    EXPECT_FALSE(card.isBlocked()); // no links

    // A status, and whether a card with it lying over another covers that one. The three deck
    // statuses do not cover, even when linked and shown.
    const std::pair<TCardStatus, bool> statuses[] = {
        {TCardStatus::Closed, true},      {TCardStatus::Opened, true},      {TCardStatus::DeckClosed, false},
        {TCardStatus::DeckOpened, false}, {TCardStatus::WildInDeck, false},
    };
    for (const auto& [status, covers] : statuses) {
        s_LevelCard& top = MakeCard(Card(1, 6), status);
        // Replaces the whole list, so the top cards of earlier rounds have no say in this one.
        card.blockLinks = {platform::Ref<s_LevelCard>(&top)};
        EXPECT_EQ(card.isBlocked(), covers) << static_cast<int>(status);
        // The link stays in the list; hiding the card is enough to uncover the one below, whatever
        // its status.
        top.gameObject().SetActive(false);
        EXPECT_FALSE(card.isBlocked()) << static_cast<int>(status);
    }

    // The first card covers by its status, the second is linked but does not. Both are needed to
    // tell a dead link from one that merely does not count.
    s_LevelCard& gone = MakeCard(Card(1, 6), TCardStatus::Closed);
    s_LevelCard& stays = MakeCard(Card(1, 7), TCardStatus::DeckOpened);
    card.blockLinks = {platform::Ref<s_LevelCard>(&gone), platform::Ref<s_LevelCard>(&stays)};
    EXPECT_EQ(card.GetBlockLink(), &gone);
    platform::Destroy(&gone.gameObject());
    // The list goes from two links to one: the link to the destroyed card is dropped, while the
    // living one is kept though it does not cover at present.
    EXPECT_EQ(card.GetBlockLink(), nullptr);
    ASSERT_EQ(card.blockLinks.size(), 1u);
    EXPECT_EQ(card.blockLinks[0].get(), &stays);

    s_LevelCard& next = MakeCard(Card(1, 8), TCardStatus::Opened);
    card.AddBlockLink(&next);
    // The link to the deck card comes first in the list, so the search has to pass over it to
    // reach this one.
    EXPECT_EQ(card.GetBlockLink(), &next);
}

// Puts one obstacle at a time on a free, face-up card and asks twice, with the lock counted and
// with the lock ignored.
TEST_F(LevelCard, AvailabilityRefusesEveryObstacleButIceAndOptionallyLocks)
{
    struct Case {
        const char* what;
        void (*set)(s_LevelCard&);
        // Expected answers of isAvaliable(false) and isAvaliable(true), in this order. They differ
        // in the "locked" row alone.
        bool withLocks, lockIgnored;
    };
    const Case cases[] =
        {
            {"free", [](s_LevelCard&) {}, true, true},
            {"frozen", [](s_LevelCard& c) { c.cardInfo.freezed = true; }, true, true},
            {"locked", [](s_LevelCard& c) { c.cardInfo.locked = 1; }, false, true},
            {"planks", [](s_LevelCard& c) { c.cardInfo.blocked = 1; }, false, false},
            {"ropes", [](s_LevelCard& c) { c.cardInfo.tied = 2; }, false, false},
            {"wall", [](s_LevelCard& c) { c.cardInfo.wall = 1; }, false, false},
            {"web", [](s_LevelCard& c) { c.cardInfo.wrapped = true; }, false, false},
            {"roots", [](s_LevelCard& c) { c.cardInfo.rooted = 1; }, false, false},
            {"mist", [](s_LevelCard& c) { c.cardInfo.misted = 1; }, false, false},
            {"fire", [](s_LevelCard& c) { c.cardInfo.burned = true; }, false, false},
            {"armour",
             [](s_LevelCard& c) {
        c.cardInfo.armor.hearts = true;
        // Setting the suit flag does not make the card armoured yet; isArmored would stay false
        // without this update, and the row would test nothing.
        c.UpdateCard();
             },
             false, false},
            {"animating", [](s_LevelCard& c) { c.isAnimating = true; }, false, false},
            {"flipping", [](s_LevelCard& c) { c.isRotating = true; }, false, false},
            {"face down", [](s_LevelCard& c) { c.RotateInstant(TCardStatus::Closed, false); }, false, false},
    };
    for (const Case& c : cases) {
        // A new card for each row keeps the obstacles from adding up.
        s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Opened);
        c.set(card);
        EXPECT_EQ(card.isAvaliable(false), c.withLocks) << c.what;
        EXPECT_EQ(card.isAvaliable(true), c.lockIgnored) << c.what;
    }

    s_LevelCard& covered = MakeCard(Card(0, 5), TCardStatus::Opened);
    covered.AddBlockLink(&MakeCard(Card(0, 6), TCardStatus::Closed));
    // Ignoring locks does not ignore covering: a single closed card on top is enough to refuse.
    EXPECT_FALSE(covered.isAvaliable(true));

    // Armour counts only while its object is shown.
    s_LevelCard& plated = MakeCard(Card(0, 5), TCardStatus::Opened);
    plated.cardInfo.armor.spades = true;
    EXPECT_FALSE(plated.isArmored());
    plated.UpdateCard();
    EXPECT_TRUE(plated.isArmored());
}

TEST_F(LevelCard, ClickableSwitchesTheHitArea)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    EXPECT_FALSE(card.Clickable());
    // The collider follows the clickable flag, and both are off on a new card until SetClickable
    // turns them on.
    EXPECT_FALSE(card.collide->enabled());
    card.SetClickable(true);
    EXPECT_TRUE(card.collide->enabled());
    // Moved off the origin to show that the hit area goes with the card. The first point is 0.7
    // right and 1.0 up from its middle and inside, the second 0.9 right and outside.
    card.transform().SetPosition({3, 1, 0});
    EXPECT_TRUE(card.collide->OverlapPoint({3.7f, 2.0f}));
    EXPECT_FALSE(card.collide->OverlapPoint({3.9f, 1.0f}));
    card.SetClickable(false);
    EXPECT_FALSE(card.collide->enabled());
}

// The highlight fades on its own in a frame, and a hover call has to outweigh that fade. This is
// why OnOver is called again after each frame.
TEST_F(LevelCard, HoverHighlightRisesAtFiveAndFadesAtTwoPerSecond)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        card.OnOver();
    }
    // The first pass gains 7/60, as there is nothing to fade yet. The five after it lose 2/60 in
    // the frame and gain 7/60 in the call, 5/60 net, which makes 32/60 = 0.533.
    EXPECT_NEAR(card.lightOnRend->alpha(), (7 + 5 * 5) / 60.0f, 1e-4f);
    EXPECT_TRUE(Shown(card.lightOnRend));
    const int gone = FramesUntil([&] { return !Shown(card.lightOnRend); });
    // From 32/60 at 2/60 a frame it takes 16 frames to reach zero, where the renderer is also
    // hidden.
    EXPECT_NEAR(gone, 16, 1);
    EXPECT_EQ(card.lightOnRend->alpha(), 0);

    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        card.OnOver();
    }
    // Sixty passes would add up to far more than 1, so this checks the upper limit. The last call
    // comes after the last frame, so no fade has touched the value.
    EXPECT_FLOAT_EQ(card.lightOnRend->alpha(), 1);
}

TEST_F(LevelCard, HoveredWildCardLiftsAndSettles)
{
    s_LevelCard& card = MakeCard(Card(0, 7, TCardKind::Wild), TCardStatus::WildInDeck);
    card.cardTr->SetLocalPosition({0, 0.1f, 0});
    // Has to follow the move above: the lift is added to the saved position, and the card settles
    // back to it. Saved earlier, it would miss the 0.1.
    card.SaveCardTrStartPosLocal();
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        card.OnOverWild();
    }
    // After 60 hovered frames the lift level has reached its top of 1, which raises the card by
    // the full 0.6.
    EXPECT_NEAR(card.cardTr->localPosition().y, 0.1f + 0.6f, 1e-5f);
    // Halfway down the lift level (0.5) the smoothstep gives half the lift.
    RunFrames(12);
    // Twelve frames took the level from 1 to 0.5, and smoothstep(0.5) = 3 * 0.25 - 2 * 0.125 =
    // 0.5, half of 0.6. The 20 frames after this are more than the 12 the other half needs.
    EXPECT_NEAR(card.cardTr->localPosition().y, 0.1f + 0.3f, 1e-3f);
    RunFrames(20);
    EXPECT_NEAR(card.cardTr->localPosition().y, 0.1f, 1e-6f);
}

TEST_F(LevelCard, OverlaysFadeInFromClearAndOutToHidden)
{
    TCardInfo info = Card(0, 5);
    info.wrapped = true;
    info.rooted = 1;
    info.misted = 1;
    s_LevelCard& card = MakeCard(info);
    // Leaves the overlays at alpha 0 although the card has all three obstacles; the fade-in
    // routines bring them into sight.
    card.InitializeLevelCard();
    EXPECT_EQ(card.webRend->color(), platform::Color(1, 1, 1, 0));
    EXPECT_EQ(card.rootedRend->alpha(), 0);
    EXPECT_EQ(card.mistRend_front->alpha(), 0);
    EXPECT_EQ(card.mistRend_back->alpha(), 0);

    holder->StartRoutine(card.IWrap());
    RunFrames(19); // 20 steps at 1.5 per second: half way
    EXPECT_NEAR(card.webRend->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(card.webRend->transform().localScale().x, 0.875f, 1e-3f);
    // 45 steps by now, past the 40 that a fade at 1.5 per second takes, so alpha and scale must
    // have stopped at 1.
    RunFrames(25);
    EXPECT_FLOAT_EQ(card.webRend->alpha(), 1);
    EXPECT_FLOAT_EQ(card.webRend->transform().localScale().x, 1);

    holder->StartRoutine(card.IMist());
    RunFrames(35);
    EXPECT_FLOAT_EQ(card.mistRend_front->alpha(), 1);
    EXPECT_FLOAT_EQ(card.mistRend_back->alpha(), 1);

    // The count is compared with its value before the routine. The unmisted count at the end is
    // expected to be exactly 1, which holds only if the profile starts with 0.
    const int unrootedBefore = s_Player::CurrentData()->cardsUnrooted;
    // No fade-in was run for the roots, so the overlay is made opaque by hand to give the fade-out
    // something to take away.
    card.rootedRend->SetAlpha(1);
    card.cardInfo.rooted = 0;
    holder->StartRoutine(card.IUnRoot());
    // With the step made at the start this is 15 steps, and alpha falls by half in them: 2 per
    // second, so 30 steps for the whole fade.
    RunFrames(14);
    EXPECT_NEAR(card.rootedRend->alpha(), 0.5f, 1e-3f);
    EXPECT_TRUE(Shown(card.rootedRend));
    RunFrames(20);
    // At the end the overlay is hidden, not just clear, and the profile has counted the card once.
    EXPECT_FALSE(Shown(card.rootedRend));
    EXPECT_EQ(s_Player::CurrentData()->cardsUnrooted, unrootedBefore + 1);

    // The obstacle itself is cleared before its fade-out starts, as with the roots above.
    card.cardInfo.misted = 0;
    holder->StartRoutine(card.IUnMist());
    RunFrames(35);
    EXPECT_FALSE(Shown(card.mistRend_front));
    EXPECT_EQ(s_Player::CurrentData()->cardsUnmisted, 1);
}

TEST_F(LevelCard, BackGlowShowsForCardsCarryingDropsNotYetTaken)
{
    s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Closed);
    EXPECT_FALSE(Shown(card.backLightFx));
    card.money = 2;
    card.UpdateCard();
    EXPECT_FALSE(Shown(card.backLightFx)); // left alone without a level

    auto* level = platform::GameObject::Create("level")->AddComponent<s_Level>();
    // The level is made current by hand; its number is needed too, as matched cards are looked up
    // by level, group and index.
    s_Level::instance = level;
    level->level = 4;
    card.UpdateCard();
    EXPECT_TRUE(Shown(card.backLightFx));
    EXPECT_EQ(card.backLightFx->color(), card.backCoinsLight);
    // The money is still there, so this shows that mana decides the colour when a card carries
    // both.
    card.mana = 1;
    card.UpdateCard();
    EXPECT_EQ(card.backLightFx->color(), card.backManaLight);

    // Gives the card the same group and index that are saved as matched in the profile below.
    card.groupIndex = 1;
    card.index = 2;
    s_Player::InitializeMatchedCardGroup(4, 2, 1, 3);
    s_Player::SaveMatchedCardGroupMaxCompleted(4, 1, 2);
    ASSERT_TRUE(s_Player::ThisCardWasMatched(4, 1, 2));
    card.UpdateCard();
    // The card still carries money and mana; the glow goes because the profile says this card was
    // matched before.
    EXPECT_FALSE(Shown(card.backLightFx));

    // Back to a place not saved as matched, so the glow now stays off for want of drops alone.
    card.groupIndex = 0;
    card.money = 0;
    card.mana = 0;
    card.UpdateCard();
    EXPECT_FALSE(Shown(card.backLightFx));
}

TEST_F(LevelCard, DealFlightWaitsThenLandsOnItsPlace)
{
    s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Closed);
    card.transform().SetPosition({2, -1, 0});
    card.transform().SetLocalEulerAngles({0, 0, 10});
    // Records the landing place and tilt. It must come after both are set and before the flight
    // starts, as the routine moves the card to its start point at once.
    card.SaveStartPos();
    card.StartRoutine(card.IStartAnimation(0.5f, {0, 7, 0}));
    EXPECT_TRUE(card.isAnimating);
    EXPECT_FLOAT_EQ(card.transform().position().y, 7);
    // The wait of 0.5 s is 30 frames, so after 28 the card must still be at the start point.
    RunFrames(28);
    EXPECT_FLOAT_EQ(card.transform().position().y, 7);
    const int frames = FramesUntil([&] { return !card.isAnimating; });
    // Counted from frame 28, so the whole flight lasts more than 58 frames and less than 148. The
    // lower bound also catches a timeout.
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 120);
    EXPECT_EQ(card.transform().position(), Vector3(2, -1, 0));
    EXPECT_NEAR(Near180(card.transform().localEulerAngles().z), 10, 1e-3f);
    EXPECT_NEAR(card.paper->color().r, 1, 1e-4f);
}

TEST_F(LevelCard, FallAwayEndsBelowTheScreen)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    card.transform().SetPosition({1, 2, 0});
    card.StartRoutine(card.IFinishAnimation(0.35f));
    EXPECT_TRUE(card.isAnimating);
    // 0.35 s is 21 frames, so the card has not left its place yet.
    RunFrames(20);
    EXPECT_EQ(card.transform().position(), Vector3(1, 2, 0));
    EXPECT_GT(FramesUntil([&] { return !card.isAnimating; }), 20);
    EXPECT_FLOAT_EQ(card.transform().position().y, -10);
    // The sideways drift is not fixed, just bounded: the card may end anywhere from x = -1 to x =
    // 3.
    EXPECT_NEAR(card.transform().position().x, 1, 2.0001f);
}

TEST_F(LevelCard, WildCardTurnsToThePlayerThenSlidesIntoItsSlot)
{
    s_LevelCard& card = MakeCard(Card(0, 15, TCardKind::Wild), TCardStatus::WildInDeck);
    const Vector3 slot0{-0.53f, 0.83f, 0}, slot2{1.38f, 0.8f, -0.02f};
    // Starts the card edge-on, a quarter turn about y, so that phase one has something to turn.
    card.transform().SetLocalEulerAngles({0, 90, -15});
    holder->StartRoutine(card.IStartWildAnim(slot0, slot2));
    EXPECT_TRUE(card.isAnimating);
    RunFrames(39); // phase one: facing the player, still at slot 0 and tilted 30
    EXPECT_NEAR(card.transform().localEulerAngles().y, 0, 0.05f);
    EXPECT_NEAR(card.transform().localEulerAngles().z, 30, 0.05f);
    EXPECT_EQ(card.transform().localPosition(), slot0);
    // The slide is a phase of its own: it needs more than 30 further frames after the turn.
    EXPECT_GT(FramesUntil([&] { return !card.isAnimating; }), 30);
    EXPECT_NEAR(Vector3::Distance(card.transform().localPosition(), slot2), 0, 1e-5f);
    EXPECT_NEAR(Near180(card.transform().localEulerAngles().z), -15, 1e-2f);
    EXPECT_TRUE(card.Clickable());

    holder->StartRoutine(card.IGroupWildAnim({0.43f, 0.906f, -0.01f}, {0, 0, -5}));
    // Checked before a frame runs: a card that can be clicked has to stop taking clicks in the
    // first step and gets them back on arrival.
    EXPECT_FALSE(card.Clickable());
    EXPECT_TRUE(card.isAnimating);
    FramesUntil([&] { return !card.isAnimating; });
    // The result of the wait above is not looked at; a card that never arrived would fail here.
    EXPECT_NEAR(Vector3::Distance(card.transform().localPosition(), {0.43f, 0.906f, -0.01f}), 0, 1e-5f);
    EXPECT_NEAR(Near180(card.transform().localEulerAngles().z), -5, 1e-2f);
    EXPECT_TRUE(card.Clickable());
}

} // namespace
