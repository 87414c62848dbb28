/*
 * Builds single cards from a TCardInfo and checks what they show: sprites, marks, pips, obstacles,
 * shadow and drawing order. Display switches and the profile's back are set before MakeCard, which
 * draws with them as they stand. Later changes to cardInfo or status reach the picture through a
 * redraw such as UpdateCard. That redraw can also write back, correcting suit and number in
 * cardInfo, so values read afterwards may differ from those put in.
 */
#include "CardFixture.h"

#include "core/s_Const.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = TCardKind;

// Counts active pips, since the card keeps pip objects it does not need and hides them; the list's
// size would say nothing.
int ShownPips(const s_Card& card)
{
    int shown = 0;
    for (const auto& pip : card.suitsBigRend) shown += pip->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

class CardDrawing : public CardFixture {};

TEST_F(CardDrawing, FaceFollowsKindNumberAndSuit)
{
    struct Case {
        TCardInfo info;
        int suit;                           // after drawing
        std::string paper, cornerNum, icon; // icon empty: hidden
        // Whether the corner marks are shown. The number's sprite is set and checked even when
        // hidden, as for the key.
        bool suitMarks, numberMarks;
        // Equals the number on plain cards from 2 to 10; court cards, aces, fifteens, wild cards
        // and tools have none.
        int pips;
    };
    // Without the four-colour switch suits 0 and 1 are black, 2 and 3 red. The last two rows go
    // past both ends: suit -1 becomes 0 and 9 becomes 3, number 1 becomes 2 and 20 becomes 15.
    const Case cases[] = {
        // A wild card is always drawn with suit 0: black number, no suit marks.
        {Card(3, 7, Kind::Wild), 0, "cards/paper_wild_0", "cards/num_black_top_7", "", false, true, 0},
        {Card(2, 15, Kind::Wild), 0, "cards/paper_wild_1", "cards/num_black_top_15", "cards/wild_joker", false, true,
         0},
        {Card(2, 12), 2, "cards/paper_default", "cards/num_red_top_12", "cards/icon_12_2", true, true, 0},
        {Card(1, 14), 1, "cards/paper_default", "cards/num_black_top_14", "cards/icon_14_1", true, true, 0},
        {Card(3, 7), 3, "cards/paper_default", "cards/num_red_top_7", "", true, true, 7},
        {Card(0, 10), 0, "cards/paper_default", "cards/num_black_top_10", "", true, true, 10},
        {Card(2, 5, Kind::Axe), 2, "cards/paper_special_0", "cards/num_red_top_5", "cards/tool_axe", false, true, 0},
        {Card(1, 9, Kind::Scissors), 1, "cards/paper_special_0", "cards/num_black_top_9", "cards/tool_scissors", false,
         true, 0},
        {Card(0, 4, Kind::Key), 0, "cards/paper_special_1", "cards/num_black_top_4", "cards/tool_key", false, false, 0},
        {Card(0, 4, Kind::Hummer), 0, "cards/paper_special_1", "cards/num_black_top_4", "cards/tool_hammer", false,
         false, 0},
        {Card(0, 4, Kind::Lamp), 0, "cards/paper_special_1", "cards/num_black_top_4", "cards/tool_lamp", false, false,
         0},
        // Out of range values are corrected where they are stored.
        {Card(-1, 1), 0, "cards/paper_default", "cards/num_black_top_2", "", true, true, 2},
        {Card(9, 20), 3, "cards/paper_default", "cards/num_red_top_15", "cards/icon_15_3", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper + " " + c.cornerNum);
        s_LevelCard& card = MakeCard(c.info);
        EXPECT_EQ(card.cardInfo.suit, c.suit);
        EXPECT_EQ(SpriteName(card.paper), c.paper);
        EXPECT_EQ(SpriteName(card.cornerTop_num), c.cornerNum);
        EXPECT_EQ(Shown(card.iconRend), !c.icon.empty());
        if (!c.icon.empty()) {
            EXPECT_EQ(SpriteName(card.iconRend), c.icon);
        }
        EXPECT_EQ(Shown(card.cornerTop_suit), c.suitMarks);
        EXPECT_EQ(Shown(card.cornerBottom_suit), c.suitMarks);
        EXPECT_EQ(Shown(card.cornerTop_num), c.numberMarks);
        EXPECT_EQ(Shown(card.cornerBottom_num), c.numberMarks);
        EXPECT_EQ(ShownPips(card), c.pips);
    }
}

TEST_F(CardDrawing, CornerSuitScaleIsLargerForCourtCards)
{
    // The list brackets the court range 11 to 13 with 10 and 14. The first entry spells out
    // std::pair because the element type is deduced from it; bare braces give none.
    for (const auto& [number, scale] :
         {std::pair{11, 0.6f}, {12, 0.6f}, {13, 0.6f}, {14, 0.5f}, {10, 0.5f}, {15, 0.5f}}) {
        s_LevelCard& card = MakeCard(Card(2, number));
        EXPECT_FLOAT_EQ(card.cornerTop_suit->transform().localScale().x, scale) << number;
        EXPECT_FLOAT_EQ(card.cornerBottom_suit->transform().localScale().x, scale) << number;
    }
}

TEST_F(CardDrawing, FourColourSuitsDrawClubsGreenAndDiamondsBlueOnMarksPipsAndAces)
{
    s_SaveData::fourColour = true;
    struct Case {
        TCardInfo info;
        std::string cornerNum, bottomNum, cornerSuit, pip, icon; // pip, icon empty: none
    };
    // Only suits 1 and 2 change sprites; 0 and 3 keep the usual ones, so the ace of suit 3 has
    // icon_14_3 where that of suit 2 has icon4_14_2.
    const Case cases[] = {
        {Card(0, 7), "cards/num_black_top_7", "cards/num_black_bottom_7", "cards/suit_top_0", "cards/suit_top_0", ""},
        {Card(1, 7), "cards/num_green_top_7", "cards/num_green_bottom_7", "cards/suit4_top_1", "cards/suit4_top_1", ""},
        {Card(2, 3), "cards/num_blue_top_3", "cards/num_blue_bottom_3", "cards/suit4_top_2", "cards/suit4_top_2", ""},
        {Card(3, 9), "cards/num_red_top_9", "cards/num_red_bottom_9", "cards/suit_top_3", "cards/suit_top_3", ""},
        {Card(2, 14), "cards/num_blue_top_14", "cards/num_blue_bottom_14", "cards/suit4_top_2", "", "cards/icon4_14_2"},
        {Card(3, 14), "cards/num_red_top_14", "cards/num_red_bottom_14", "cards/suit_top_3", "", "cards/icon_14_3"},
        // The court pictures keep their robes; only the marks change colour.
        {Card(1, 12), "cards/num_green_top_12", "cards/num_green_bottom_12", "cards/suit4_top_1", "",
         "cards/icon_12_1"},
        // A wild card is drawn with suit 0 and stays black.
        {Card(2, 8, Kind::Wild), "cards/num_black_top_8", "cards/num_black_bottom_8", "cards/suit_top_0", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cornerNum);
        s_LevelCard& card = MakeCard(c.info);
        EXPECT_EQ(SpriteName(card.cornerTop_num), c.cornerNum);
        EXPECT_EQ(SpriteName(card.cornerBottom_num), c.bottomNum);
        EXPECT_EQ(SpriteName(card.cornerTop_suit), c.cornerSuit);
        if (!c.pip.empty()) {
            EXPECT_EQ(SpriteName(card.suitsBigRend.front()), c.pip);
        }
        if (!c.icon.empty()) {
            EXPECT_EQ(SpriteName(card.iconRend), c.icon);
        }
    }
}

TEST_F(CardDrawing, LargeMarksAreTallNumbersAndBiggerSuitsDownTheCornerColumn)
{
    s_SaveData::largeMarks = true;
    s_SaveData::fourColour = true;
    s_LevelCard& card = MakeCard(Card(1, 10));
    EXPECT_EQ(SpriteName(card.cornerTop_num), "cards/num_large_green_top_10");
    EXPECT_EQ(SpriteName(card.cornerBottom_num), "cards/num_large_green_bottom_10");
    // The bottom corner is the top one turned half round, so it has no layout of its own: its x
    // and y are the top's negated.
    const TCornerLayout& large = s_Card::kLargeCorners;
    EXPECT_FLOAT_EQ(card.cornerTop_num->transform().localPosition().y, large.number.y);
    EXPECT_FLOAT_EQ(card.cornerBottom_num->transform().localPosition().y, -large.number.y);
    EXPECT_FLOAT_EQ(card.cornerTop_suit->transform().localPosition().x, large.suit.x);
    EXPECT_FLOAT_EQ(card.cornerBottom_suit->transform().localPosition().x, -large.suit.x);
    EXPECT_FLOAT_EQ(card.cornerTop_suit->transform().localScale().x, large.suitScale);
    s_LevelCard& king = MakeCard(Card(0, 13));
    EXPECT_EQ(SpriteName(king.cornerTop_num), "cards/num_large_black_top_13");
    EXPECT_FLOAT_EQ(king.cornerTop_suit->transform().localScale().x, large.courtSuitScale);

    // The marks stay in the corner column, clear of the pictures (88 px wide about the middle)
    // and of the card's edge, and the suit's ink (44 of its 48 px) stays below the number's
    // (which leaves 2.5 px of its box free at the foot).
    const struct {
        const TCornerLayout* layout;
        // Height of the number's box in card units, 100 px to the unit: the usual 0.46 is 46 px,
        // the large 0.64 is 64.
        float numberHeight;
    } layouts[] = {{&s_Card::kCorners, 0.46f}, {&s_Card::kLargeCorners, 0.64f}};
    for (const auto& [layout, numberHeight] : layouts) {
        // Half of the 88 px picture is 0.44, and 0.16 is half the number's width. With the edge at
        // 0.8 the number's x has to lie from -0.64 to -0.60.
        EXPECT_LE(layout->number.x + 0.16f, -0.44f);
        EXPECT_GE(layout->number.x - 0.16f, -0.8f);
        const float suitScale = std::max(layout->suitScale, layout->courtSuitScale);
        // The suit's box is 48 px, half of it 0.24. At a scale of 0.6 that is 0.144, so x may be
        // no more than -0.584.
        EXPECT_LE(layout->suit.x + 0.24f * suitScale, -0.44f);
        // Top of the suit's ink against the foot of the number's. For a 0.46 box and a scale of
        // 0.6 the suit's y must be at least 0.23 - 0.025 + 0.132 = 0.337 below the number's.
        EXPECT_LE(layout->suit.y + 0.22f * suitScale, layout->number.y - numberHeight / 2 + 0.025f);
    }
    EXPECT_GT(s_Card::kLargeCorners.suitScale, s_Card::kCorners.suitScale);

    // Back to the usual marks: the card's redraw puts everything back.
    s_SaveData::largeMarks = false;
    s_SaveData::fourColour = false;
    card.RedrawMarks();
    EXPECT_EQ(SpriteName(card.cornerTop_num), "cards/num_black_top_10");
    EXPECT_EQ(SpriteName(card.cornerTop_suit), "cards/suit_top_1");
    EXPECT_FLOAT_EQ(card.cornerTop_num->transform().localPosition().y, s_Card::kCorners.number.y);
    EXPECT_FLOAT_EQ(card.cornerTop_suit->transform().localScale().x, s_Card::kCorners.suitScale);
}

TEST_F(CardDrawing, PipsFollowTheLayoutTableUprightAboveTheMiddle)
{
    s_LevelCard& card = MakeCard(Card(1, 9));
    // The table starts with the layout for two, so nine is row 9 - 2 = 7.
    const auto& row = s_Const::cardsSuitsPos[7];
    for (int k = 0; k < 9; ++k) {
        const auto& pip = card.suitsBigRend[static_cast<std::size_t>(k)];
        const auto at = pip->transform().localPosition();
        // Table positions are scaled by 0.54 across and 0.50 up to give places on the card.
        EXPECT_FLOAT_EQ(at.x, 0.54f * row[static_cast<std::size_t>(k)].x);
        EXPECT_FLOAT_EQ(at.y, 0.50f * row[static_cast<std::size_t>(k)].y);
        // A pip on the middle line, with y 0, counts as upright; those below it take the bottom
        // sprite.
        EXPECT_EQ(SpriteName(pip),
                  row[static_cast<std::size_t>(k)].y >= 0 ? "cards/suit_top_1" : "cards/suit_bottom_1");
    }
    EXPECT_FALSE(card.suitsBigRend[9]->gameObject().activeSelf());
}

TEST_F(CardDrawing, BackComesFromTheProfilesBackKind)
{
    s_Player::saveData.backKind = 3;
    s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Closed);
    EXPECT_EQ(SpriteName(card.backRend), "cards/back_3");
    EXPECT_TRUE(Shown(card.backRend));
    EXPECT_FALSE(Shown(card.paper));
    // isTurnedOver means that the face is up, so a closed card has it false.
    EXPECT_FALSE(card.isTurnedOver);
}

TEST_F(CardDrawing, WithoutCatalogueValuesAndSpritesStay)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    platform::Destroy(&templates->gameObject());
    card.cardInfo.suit = 7;
    card.cardInfo.number = 30;
    card.UpdateCard();
    // With the catalogue these would have been corrected to 3 and 15. A redraw without it leaves
    // both the values and the sprites alone, so the face still shows the five.
    EXPECT_EQ(card.cardInfo.suit, 7);
    EXPECT_EQ(card.cardInfo.number, 30);
    EXPECT_EQ(SpriteName(card.cornerTop_num), "cards/num_black_top_5");
}

TEST_F(CardDrawing, OverlayCountsShowThatManyObjects)
{
    TCardInfo info = Card(0, 5);
    info.blocked = 2;
    info.tied = 3;
    info.locked = 1;
    info.armor.clubs = true;
    info.armor.hearts = true;
    info.wrapped = true;
    info.rooted = 1;
    info.burned = true;
    s_LevelCard& card = MakeCard(info);
    const auto shownCount = [](const std::vector<s_Card::Object>& objects) {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownCount(card.blockedPlanks), 2);
    // Objects fill from the front, so two planks are the first two in the list.
    EXPECT_TRUE(card.blockedPlanks[0]->activeSelf() && card.blockedPlanks[1]->activeSelf());
    EXPECT_EQ(shownCount(card.tiedWithRopes), 3);
    EXPECT_EQ(shownCount(card.lockedObjs), 1);
    EXPECT_TRUE(card.armorObj->activeSelf());
    EXPECT_EQ(shownCount(card.armorSuits), 2);
    // Armour suits are placed by suit number, not packed from the front: clubs are 1 and hearts 3.
    EXPECT_TRUE(card.armorSuits[1]->activeSelf() && card.armorSuits[3]->activeSelf());
    EXPECT_TRUE(Shown(card.webRend));
    EXPECT_TRUE(Shown(card.rootedRend));
    EXPECT_TRUE(Shown(card.burnedObj));
    EXPECT_TRUE(card.burnedObj_back->activeSelf());

    card.cardInfo = Card(0, 5);
    card.UpdateCard();
    EXPECT_EQ(shownCount(card.blockedPlanks) + shownCount(card.tiedWithRopes) + shownCount(card.lockedObjs), 0);
    EXPECT_FALSE(card.armorObj->activeSelf());
    EXPECT_FALSE(Shown(card.webRend) || Shown(card.rootedRend) || Shown(card.burnedObj));
}

TEST_F(CardDrawing, WallShowsItsStrengthWithFreshStonesWhenItChanges)
{
    TCardInfo info = Card(0, 5);
    info.wall = 2;
    s_LevelCard& card = MakeCard(info);
    ASSERT_EQ(card.wallObjs.size(), 5u);
    // Unlike planks, walls do not add up: one object stands for each strength, at index strength -
    // 1, and just that one is shown.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(card.wallObjs[k]->activeSelf(), k == 1) << k;

    platform::Transform* stones = card.wallObjs[0]->transform().Find("walls");
    ASSERT_NE(stones, nullptr);
    ASSERT_EQ(stones->childCount(), 13u);
    for (const auto& stone : stones->children())
        EXPECT_EQ(stone->transform().localRotation(), platform::Quaternion::identity());

    card.cardInfo.wall = 1;
    card.UpdateCard();
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(card.wallObjs[k]->activeSelf(), k == 0) << k;
    int turned = 0;
    for (const auto& stone : stones->children()) {
        float angle = stone->transform().localEulerAngles().z;
        // The angle is read as 0 to 360, so a stone turned by -3 comes back as 357 and is brought
        // to -3 here.
        if (angle > 180) angle -= 360;
        EXPECT_LE(std::fabs(angle), 5.001f);
        turned += angle != 0 ? 1 : 0;
        EXPECT_EQ(SpriteName(platform::Ref<platform::SpriteRenderer>(stone->GetComponent<platform::SpriteRenderer>()))
                      .rfind("overlays/stone_", 0),
                  0u);
    }
    // Not all thirteen have to be turned, as an angle of exactly zero lies within the allowed
    // range too.
    EXPECT_GT(turned, 10);

    // A shown wall keeps its stones on a redraw.
    const auto before = stones->GetChild(0)->localRotation();
    card.UpdateCard();
    EXPECT_EQ(stones->GetChild(0)->localRotation(), before);
}

TEST_F(CardDrawing, WallCardNeverTakesAGeneratedValue)
{
    const std::pair<Kind, bool> kinds[] = {
        {Kind::Default, true}, {Kind::Wild, true},   {Kind::Axe, true},     {Kind::Scissors, true},
        {Kind::Key, false},    {Kind::Torch, false}, {Kind::Fire, false},   {Kind::BurningTorch, false},
        {Kind::Hummer, false}, {Kind::Water, false}, {Kind::Scythe, false}, {Kind::Lamp, false},
    };
    for (const auto& [kind, generated] : kinds) {
        s_LevelCard& card = MakeCard(Card(0, 5, kind));
        EXPECT_EQ(card.ForNumberGeneration(), generated) << static_cast<int>(kind);
        // Set without a redraw: ForNumberGeneration goes by cardInfo as it stands, and a wall
        // overrules the kind.
        card.cardInfo.wall = 1;
        EXPECT_FALSE(card.ForNumberGeneration()) << static_cast<int>(kind);
    }
}

TEST_F(CardDrawing, AssignTakesValueAndKindButNotObstacles)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    // The planks and ice are there to be left behind: comparing with a bare Card shows that only
    // suit, number and kind came across.
    TCardInfo value = Card(3, 12, Kind::Axe);
    value.blocked = 2;
    value.freezed = true;
    card.AssignCardInfo(value);
    EXPECT_EQ(card.cardInfo, Card(3, 12, Kind::Axe));

    // A fixed card keeps suit 3 and number 12 and takes just the kind, here back to Default.
    card.fixedCard = true;
    card.AssignCardInfo(Card(1, 3, Kind::Default));
    EXPECT_EQ(card.cardInfo, Card(3, 12, Kind::Default));
}

TEST_F(CardDrawing, CardOnTheOpenPileKeepsItsIceAndMist)
{
    TCardInfo info = Card(0, 5);
    info.freezed = true;
    info.misted = 1;
    s_LevelCard& card = MakeCard(info);
    EXPECT_TRUE(Shown(card.freezedRend_front));
    EXPECT_TRUE(Shown(card.mistRend_front));

    // On the open pile a redraw leaves ice and mist as they are, even though cardInfo no longer
    // has them.
    card.status = TCardStatus::DeckOpened;
    card.cardInfo.freezed = false;
    card.cardInfo.misted = 0;
    card.UpdateCard();
    EXPECT_TRUE(Shown(card.freezedRend_front));
    EXPECT_TRUE(Shown(card.mistRend_front));

    // Same cardInfo, other status: off the pile the redraw goes by the data again and takes both
    // away.
    card.status = TCardStatus::Opened;
    card.UpdateCard();
    EXPECT_FALSE(Shown(card.freezedRend_front));
    EXPECT_FALSE(Shown(card.mistRend_front));
}

TEST_F(CardDrawing, ForceRotatedCardStaysFaceUpWhenClosed)
{
    s_LevelCard& card = MakeCard(Card(0, 5), TCardStatus::Closed);
    EXPECT_FALSE(card.isTurnedOver);
    // The second argument forces the face up: status says Closed, yet the paper shows. Which side
    // is up has to be read from isTurnedOver, not from status.
    card.RotateInstant(TCardStatus::Closed, true);
    EXPECT_TRUE(card.forceRotated);
    EXPECT_TRUE(card.isTurnedOver);
    EXPECT_EQ(card.status, TCardStatus::Closed);
    EXPECT_TRUE(Shown(card.paper));
    EXPECT_FALSE(card.backObj->activeSelf());

    // The face-down flip only moves the status.
    card.StartRoutine(card.iBackRotate());
    // No frame is run in between, so the routine has done its work by its first step.
    EXPECT_EQ(card.status, TCardStatus::Closed);
    EXPECT_FALSE(card.isRotating);
    EXPECT_TRUE(Shown(card.paper));

    // The flag is never cleared by a later instant turn.
    card.RotateInstant(TCardStatus::DeckClosed, false);
    EXPECT_TRUE(card.forceRotated);
    EXPECT_TRUE(card.isTurnedOver);
}

TEST_F(CardDrawing, ZAndWildIndexSetTheSortingGroup)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    card.UpdateZ(12);
    EXPECT_EQ(card.sortingGroup->sortingOrder(), 12);
    // Index 3 gives z -197, below the 12 set above, and z goes to the sorting group as its order.
    card.UpdateWildIndex(3);
    EXPECT_EQ(card.z, -197);
    EXPECT_EQ(card.sortingGroup->sortingOrder(), -197);
}

TEST_F(CardDrawing, ShadowFollowsTiltAndTheShadowSwitch)
{
    s_LevelCard& card = MakeCard(Card(0, 5));
    card.UpdateShadowed();
    EXPECT_EQ(card.paper->color(), platform::Color(1, 1, 1, 1));
    // A quarter turn about y has sin 45° = 0.707 as its quaternion's y, and red falls to 1 - 0.4 *
    // 0.707 = 0.717.
    card.transform().SetLocalEulerAngles({0, 90, 0});
    card.UpdateShadowed();
    const float q = std::sin(45.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(card.paper->color().r, 1 - 0.4f * q, 1e-4f);

    card.SetShadow(false);
    EXPECT_FALSE(card.Shadow());
    EXPECT_FALSE(Shown(card.shadowRend));
}

} // namespace
