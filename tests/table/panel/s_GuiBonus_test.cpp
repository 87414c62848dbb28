/*
 * Checks how the panel's bonuses are unlocked, charged and emptied. Playing cards of a bought
 * bonus's suit raises a charge in the profile; the bar on the panel follows over time, and the
 * bonus becomes usable when the bar is full. The fixture deals a level and reaches a bonus and its
 * stored charge through the same slot number. Upgrades are written to the profile before
 * InitializeBonuses, which takes them over into the panel.
 */
#include "table/panel/s_GuiBonus.h"

#include "audio/s_Audio.h"
#include "platform/scene/GameObject.h"
#include "table/TableFixture.h"
#include "table/panel/s_Gui.h"

#include <algorithm>

namespace {

class GuiBonusTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
        // The blocks are attached before the tests initialize the bonuses, so that the call has an
        // object to show or hide.
        for (int k = 0; k < kBonusesCount; ++k)
            Bonus(static_cast<TBonus>(k)).buyBlock = platform::GameObject::Create("buyBlock");
    }
    s_GuiBonus& Bonus(TBonus kind) const { return *game->sGui->bonuses[BonusSlot(kind)]; }
    // A missing object counts as not shown.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }
    float& Stored(TBonus kind) const { return (*Data().bonuses)[BonusSlot(kind)]; }
};

TEST_F(GuiBonusTest, OnlyABoughtBonusHidesItsBuyBlock)
{
    (*Data().upgrades)[UpgradeRow(UnlockOf(TBonus::Shuffle))] = 1;
    game->sGui->InitializeBonuses();
    for (int k = 0; k < kBonusesCount; ++k) {
        const auto kind = static_cast<TBonus>(k);
        EXPECT_EQ(Bonus(kind).kind, kind);
        EXPECT_EQ(Shown(Bonus(kind).buyBlock), kind != TBonus::Shuffle) << k;
        // Bought is not ready: the shuffle bonus has lost its block but holds no charge yet.
        EXPECT_FALSE(Bonus(kind).IsActive()) << k;
    }
}

TEST_F(GuiBonusTest, PlainCardsOfItsSuitChargeABoughtBonusUntilItIsReady)
{
    (*Data().upgrades)[UpgradeRow(TUpgrade::CardChangerBonus)] = 1; // spades
    game->sGui->InitializeBonuses();
    s_Audio::Ensure();
    // Ten cards at 0.092 give 0.92, just short of a full charge. No frame runs here, so the bar
    // itself has not moved.
    for (int card = 1; card <= 10; ++card) game->ProgressSuit(0);
    EXPECT_FALSE(Bonus(TBonus::CardChanger).IsActive());
    EXPECT_FALSE(Shown(Bonus(TBonus::CardChanger).activeObj));
    const auto completes = [] { return std::ranges::count(s_Audio::RecentSfx(), "sfx_bonusComplete"); };
    EXPECT_EQ(completes(), 0);
    game->ProgressSuit(0); // 11 x 0.092 at charge level 0
    // The bar runs up for a second; the bonus is ready once it has arrived.
    EXPECT_FALSE(Bonus(TBonus::CardChanger).IsActive());
    // The bar starts from 0, so 30 of its 60 frames bring it to about half.
    Frames(30);
    EXPECT_NEAR(Bonus(TBonus::CardChanger).ShownProgress(), 0.5f, 0.05f);
    EXPECT_FALSE(Bonus(TBonus::CardChanger).IsActive());
    // 61 frames in all, one past the second the bar needs.
    Frames(31);
    EXPECT_FLOAT_EQ(Bonus(TBonus::CardChanger).ShownProgress(), 1);
    EXPECT_TRUE(Bonus(TBonus::CardChanger).IsActive());
    EXPECT_EQ(completes(), 1) << "ready, and heard once";
    EXPECT_TRUE(Shown(Bonus(TBonus::CardChanger).activeObj));
    game->ProgressSuit(0);
    EXPECT_FLOAT_EQ(Bonus(TBonus::CardChanger).Progress(), 1);
    // The stored charge may run past 1 (11 x 0.092 = 1.012), while the progress shown is capped at
    // 1.
    EXPECT_GT(Stored(TBonus::CardChanger), 1.0f);
    EXPECT_EQ(completes(), 1) << "a full charge is not announced again";

    // Clubs are not bought: their cards charge nothing.
    game->ProgressSuit(1);
    EXPECT_EQ(Stored(TBonus::ChainLightning), 0);
    EXPECT_FALSE(Bonus(TBonus::ChainLightning).IsActive());
}

TEST_F(GuiBonusTest, SettingAndResettingTheCharge)
{
    s_GuiBonus& bonus = Bonus(TBonus::Asteroid);
    // No frame runs in this test: the instant setter moves the bar and readies the bonus at once.
    bonus.SetProgressInstant(0.5f);
    EXPECT_FLOAT_EQ(bonus.Progress(), 0.5f);
    EXPECT_FALSE(bonus.IsActive());
    bonus.SetProgressInstant(1);
    EXPECT_TRUE(bonus.IsActive());
    EXPECT_TRUE(Shown(bonus.activeObj));

    // An overfull charge must go back to exactly 0, not just lose one full bar.
    Stored(TBonus::Asteroid) = 1.2f;
    bonus.ResetProgress();
    EXPECT_EQ(Stored(TBonus::Asteroid), 0);
    EXPECT_EQ(bonus.Progress(), 0);
    EXPECT_FALSE(bonus.IsActive());
    EXPECT_FALSE(Shown(bonus.activeObj));
}

} // namespace
