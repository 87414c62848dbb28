/*
 * Pins the game's constants: where the suit symbols sit on number cards, the upgrade table by row
 * and level, and single values such as prices and speeds. The pip test builds each card's expected
 * layout from a few shared ones and compares it with the stored table entry by entry. Comparisons
 * are exact, so changing a checked constant means changing its expectation here as well.
 */
#include "core/s_Const.h"

#include <gtest/gtest.h>

using platform::Vector2;

namespace {

// Number, then its pips in column order.
struct PipRow {
    std::size_t number;
    std::vector<Vector2> pips;
};

} // namespace

TEST(s_Const, PipLayoutOfEveryNumberCard)
{
    const std::vector<Vector2> four{{-0.55f, 0.8f}, {0.55f, 0.8f}, {-0.55f, -0.8f}, {0.55f, -0.8f}};
    const std::vector<Vector2> six{{-0.55f, 1}, {0.55f, 1}, {-0.55f, 0}, {0.55f, 0}, {-0.55f, -1}, {0.55f, -1}};
    const std::vector<Vector2> eight{{-0.55f, 1.3f},  {0.55f, 1.3f},  {-0.55f, 0.4f},  {0.55f, 0.4f},
                                     {-0.55f, -0.4f}, {0.55f, -0.4f}, {-0.55f, -1.3f}, {0.55f, -1.3f}};
    // Takes the base by value, so the shared layout stays intact for the next card: 9 and 10 both
    // extend the same eight pips.
    auto with = [](std::vector<Vector2> base, std::initializer_list<Vector2> more) {
        base.insert(base.end(), more);
        return base;
    };
    const std::vector<PipRow> rows{
        {2, {{0, 1}, {0, -1}}},
        {3, {{0, 1}, {0, 0}, {0, -1}}},
        {4, four},
        {5, with(four, {{0, 0}})},
        {6, six},
        {7, with(six, {{0, 0.55f}})},
        {8, eight},
        {9, with(eight, {{0, 0.8f}})},
        {10, with(eight, {{0, 0.8f}, {0, -0.8f}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // The table starts at card 2, so card 2 is entry 0 and card 10 is entry 8.
        const auto& table = s_Const::cardsSuitsPos[row.number - 2];
        ASSERT_EQ(row.pips.size(), row.number);
        // Slots beyond the card's own pips have to be zero: card 3 uses slots 0 to 2 and leaves
        // the rest empty.
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(table[i], i < row.pips.size() ? row.pips[i] : Vector2()) << "pip " << i;
    }
    for (std::size_t number = 11; number <= 14; ++number)
        for (const auto& pip : s_Const::cardsSuitsPos[number - 2]) EXPECT_EQ(pip, Vector2()) << number;
}

TEST(s_Const, UpgradeTableShapeAndCells)
{
    static_assert(s_Const::upgrades.size() == 12);
    static_assert(s_Const::upgrades[0].size() == 5);
    // Column 0 is what a new profile plays with.
    EXPECT_EQ(s_Const::upgrades[0][0], 0);      // no extra deck cards
    EXPECT_EQ(s_Const::upgrades[1][0], 1);      // one undo
    EXPECT_EQ(s_Const::upgrades[9][0], 0.092f); // bonus charge per card
    EXPECT_EQ(s_Const::upgrades[11][0], 50);    // wild card surcharge
    EXPECT_EQ(s_Const::upgrades[3][2], 150);    // the joker chance that always wins
    EXPECT_EQ(s_Const::upgrades[10][4], 9);
    // At level 2 the surcharge has turned into a discount: a wild card costs 300 - 50 = 250.
    EXPECT_EQ(s_Const::upgrades[11][2], -50);
    // Over the five levels row 0 runs 0, 2, 4, 6, 8 and row 1 runs 1 to 5, while rows 5, 7 and 8
    // hold zeros.
    for (std::size_t level = 0; level < 5; ++level) {
        const float count = static_cast<float>(level);
        EXPECT_EQ(s_Const::upgrades[0][level], 2 * count);
        EXPECT_EQ(s_Const::upgrades[1][level], count + 1);
        for (std::size_t row : {5u, 7u, 8u}) EXPECT_EQ(s_Const::upgrades[row][level], 0) << row;
    }
    // Prices a new profile sees: 300 + 50 and 600 + 50.
    EXPECT_EQ(s_Const::wildCardPrice + s_Const::upgrades[11][0], 350);
    EXPECT_EQ(s_Const::jokerCardPrice + s_Const::upgrades[11][0], 650);
}

TEST(s_Const, SpotChecks)
{
    EXPECT_EQ(s_Const::bonusCoins, 75);
    EXPECT_EQ(s_Const::wildCardsMax, 7);
    EXPECT_EQ(s_Const::moveTime, 8);
    EXPECT_EQ(s_Const::comboStartsAt, 5);
    EXPECT_EQ(s_Const::cardRotateSpeed, 2.5f);
    EXPECT_EQ(s_Const::wildCard_offset, 0.6f);
    EXPECT_EQ(s_Const::matchLevelCardSpeed, 3.5f);
    EXPECT_EQ(s_Const::startAnimStartPosForDeckCards, platform::Vector3(-11, -2, 0));
    EXPECT_EQ(s_Const::newAwardPosition, platform::Vector3(0, 4, 0));
    EXPECT_EQ(s_Const::extrasDir, "/Velmoria");
}
