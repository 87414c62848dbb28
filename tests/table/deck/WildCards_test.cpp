/*
 * Exercises the row of wild cards on a headless runtime: where its slots lie, how cards glide in,
 * how the row closes up after a card is played, and how it stays in step with the profile's list
 * of numbers. Tests lay out cards with Deal, let animations run with RunSeconds, then compare
 * transforms with what GetPositionFor and GetRotationFor give for the slot. Row and profile are
 * separate state: CreateCard fills the row alone, while AddToDeck and RemoveCard change both.
 */
#include "table/deck/s_WildCards.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"

#include <gtest/gtest.h>

namespace {
void ExpectNear(platform::Vector3 actual, platform::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The angle about the view axis in -180..180.
float ViewAngle(const platform::Transform& tr)
{
    // A tilt of -5 can read back as 355; taking off 360 makes it comparable with the signed angle
    // of GetRotationFor.
    const float a = tr.localEulerAngles().z;
    return a > 180 ? a - 360 : a;
}

TCardInfo Wild(int number)
{
    TCardInfo info;
    info.number = number;
    info.kind = TCardKind::Wild;
    return info;
}

// The row on a fresh runtime with a new profile, driven by the headless frame loop.
class WildCardsTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the runtime and host exist
    // before the first object is created. The templates are loaded before the row is added, ready
    // for the first card.
    WildCardsTest()
    {
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(5);
        s_Player::New("row", "row.sav");
        platform::GameObject::Create("Templates")->AddComponent<s_Templates>()->LoadCards();
        auto* rowObj = platform::GameObject::Create("WildCards");
        // Away from the origin, so that a local slot position cannot pass for a world position in
        // the GetLastPosition check.
        rowObj->transform().SetPosition({4.6f, -4.2f, 0});
        row = rowObj->AddComponent<s_WildCards>();
    }
    ~WildCardsTest() override
    {
        platform::Random::ClearReproducible();
        platform::Statics::ResetAll();
    }

    std::vector<std::int32_t>& ProfileRow() { return s_Player::CurrentData()->wildCards; }
    // The deal's way of laying out the profile's row.
    void Deal(std::vector<std::int32_t> numbers)
    {
        ProfileRow() = numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i) row->CreateCard(Wild(numbers[i]), static_cast<int>(i));
    }
    void RunSeconds(float seconds)
    {
        // Counts 60 frames to the second and drops any fraction of a frame: 1.5 s is 90 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) host.RunFrame();
    }

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    // Built from runtime and backend, so it has to stay declared after them; it is also destroyed
    // before them.
    platform::Host host{runtime, backend};
    s_WildCards* row = nullptr;
};

TEST_F(WildCardsTest, SlotsFollowTheTablesAndContinueBeyondThem)
{
    struct Case {
        int index;
        platform::Vector3 position;
        float angle;
    };
    // Slot 9 by hand: position (2.3 + 0.83, -0.6 - 0.3) = (3.13, -0.9), angle -30 + 3 * -15 = -75.
    // Slot 10 takes two position steps from slot 8 but four angle steps, ending at -90.
    const Case cases[] = {
        {0, {-0.53f, 0.83f, 0}, 5},
        {1, {0.43f, 0.906f, -0.01f}, -5},
        {4, {3.16f, 0.13f, -0.04f}, -35},
        {5, {-0.22f, -0.28f, -0.05f}, 15},
        {8, {2.3f, -0.6f, -0.06f}, -30},
        // Beyond slot 8 the step from 7 to 8 repeats: (0.83, -0.3, 0) and -15 degrees, the
        // angle counted from slot 6.
        {9, {3.13f, -0.9f, -0.06f}, -75},
        {10, {3.96f, -1.2f, -0.06f}, -90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectNear(row->GetPositionFor(c.index), c.position);
        ExpectNear(row->GetRotationFor(c.index), {0, 0, c.angle});
    }
}

TEST_F(WildCardsTest, ARowCardArrivesFaceUpInItsSlot)
{
    Deal({7, 15, 9});
    const auto& cards = row->GetWildCards();
    ASSERT_EQ(cards.size(), 3u);
    // Edge-on at first, gliding in from the first slot.
    EXPECT_EQ(cards[2]->gameObject().name(), "wildCard");
    EXPECT_TRUE(cards[2]->isAnimating);
    EXPECT_FALSE(cards[2]->Clickable());

    RunSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& card = *cards[static_cast<std::size_t>(i)];
        EXPECT_FALSE(card.isAnimating);
        EXPECT_TRUE(card.Clickable());
        EXPECT_EQ(card.status, TCardStatus::WildInDeck);
        EXPECT_TRUE(card.isTurnedOver);
        EXPECT_EQ(card.z, i - 200);
        EXPECT_EQ(card.transform().GetSiblingIndex(), i);
        ExpectNear(card.transform().localPosition(), row->GetPositionFor(i));
        EXPECT_NEAR(ViewAngle(card.transform()), row->GetRotationFor(i).z, 0.01f);
        EXPECT_NEAR(card.transform().localEulerAngles().y, 0, 0.01f);
    }
    EXPECT_EQ(cards[1]->cardInfo.number, 15);
    // Laying out the row leaves the profile alone.
    EXPECT_EQ(ProfileRow(), (std::vector<std::int32_t>{7, 15, 9}));
}

TEST_F(WildCardsTest, PlayingTheMiddleCardClosesTheGap)
{
    Deal({7, 15, 9});
    RunSeconds(1.5f);
    // Held by pointer, since removing the middle card moves the last one from index 2 to index 1.
    auto* first = row->GetWildCards()[0].get();
    auto* middle = row->GetWildCards()[1].get();
    auto* last = row->GetWildCards()[2].get();

    row->RemoveCard(middle);
    EXPECT_EQ(ProfileRow(), (std::vector<std::int32_t>{7, 9}));
    // The played card flies off to the open pile and leaves the row object.
    middle->transform().SetParent(nullptr);
    row->GroupCardsLeft();
    // The new z, -199 instead of -198, is set at once, while the slide to slot 1 still has to run
    // and keeps the card unclickable.
    EXPECT_EQ(last->z, 1 - 200);
    EXPECT_FALSE(last->Clickable());
    RunSeconds(1);

    // This is the next free slot, not the index of the last card: two cards give 2.
    ASSERT_EQ(row->GetLastIndex(), 2);
    ExpectNear(first->transform().localPosition(), row->GetPositionFor(0));
    ExpectNear(last->transform().localPosition(), row->GetPositionFor(1));
    EXPECT_NEAR(ViewAngle(last->transform()), row->GetRotationFor(1).z, 0.01f);
    EXPECT_TRUE(last->Clickable());
    EXPECT_FALSE(last->isAnimating);
    ExpectNear(row->GetLastPosition(), row->transform().position() + row->GetPositionFor(2));
}

TEST_F(WildCardsTest, TheProfileFollowsCardsCollectedAndTheRowWhenSaved)
{
    Deal({4});
    auto* collected = platform::Instantiate(s_Templates::instance->pDeckCard, &row->transform());
    auto* card = collected->GetComponent<s_LevelCard>();
    // The number has to be in place before AddToDeck, which appends it to the profile's list.
    card->AssignCardInfo(Wild(15));
    row->AddToDeck(card);
    EXPECT_EQ(ProfileRow(), (std::vector<std::int32_t>{4, 15}));
    EXPECT_EQ(row->GetLastIndex(), 2);

    // The results write the row back over whatever the list holds.
    ProfileRow() = {11, 12, 13};
    // Rebuilds the list from the cards in the row, so 11, 12 and 13 are replaced rather than
    // merged.
    row->SaveWildCardsToData();
    EXPECT_EQ(ProfileRow(), (std::vector<std::int32_t>{4, 15}));

    // A card that is not in the row is no entry of the list.
    auto* stranger = platform::Instantiate(s_Templates::instance->pDeckCard)->GetComponent<s_LevelCard>();
    row->RemoveCard(stranger);
    EXPECT_EQ(ProfileRow(), (std::vector<std::int32_t>{4, 15}));
}
} // namespace
