#include "table/panel/s_GuiBonus.h"

#include "platform/scene/GameObject.h"
#include "table/TableFixture.h"
#include "table/panel/s_Gui.h"

namespace {

class GuiBonusTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
        for (int k = 0; k < 4; ++k) Bonus(k).buyBlock = platform::GameObject::Create("buyBlock");
    }
    s_GuiBonus& Bonus(int kind) const { return *game->sGui->bonuses[static_cast<std::size_t>(kind)]; }
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }
    float& Stored(int kind) const { return (*Data().bonuses)[static_cast<std::size_t>(kind)]; }
};

TEST_F(GuiBonusTest, OnlyABoughtBonusHidesItsBuyBlock)
{
    (*Data().upgrades)[5 + 2] = 1;
    game->sGui->InitializeBonuses();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Bonus(k).kind, k);
        EXPECT_EQ(Shown(Bonus(k).buyBlock), k != 2) << k;
        EXPECT_FALSE(Bonus(k).IsActive()) << k;
    }
}

TEST_F(GuiBonusTest, PlainCardsOfItsSuitChargeABoughtBonusUntilItIsReady)
{
    (*Data().upgrades)[5] = 1; // spades: the card changer
    game->sGui->InitializeBonuses();
    for (int card = 1; card <= 10; ++card) game->ProgressSuit(0);
    EXPECT_FALSE(Bonus(0).IsActive());
    EXPECT_FALSE(Shown(Bonus(0).activeObj));
    game->ProgressSuit(0); // 11 x 0.092 at charge level 0
    EXPECT_TRUE(Bonus(0).IsActive());
    EXPECT_TRUE(Shown(Bonus(0).activeObj));
    game->ProgressSuit(0);
    EXPECT_FLOAT_EQ(Bonus(0).Progress(), 1);
    EXPECT_GT(Stored(0), 1.0f);

    // Clubs are not bought: their cards charge nothing.
    game->ProgressSuit(1);
    EXPECT_EQ(Stored(1), 0);
    EXPECT_FALSE(Bonus(1).IsActive());
}

TEST_F(GuiBonusTest, SettingAndResettingTheCharge)
{
    s_GuiBonus& bonus = Bonus(3);
    bonus.SetProgressInstant(0.5f);
    EXPECT_FLOAT_EQ(bonus.Progress(), 0.5f);
    EXPECT_FALSE(bonus.IsActive());
    bonus.SetProgressInstant(1);
    EXPECT_TRUE(bonus.IsActive());
    EXPECT_TRUE(Shown(bonus.activeObj));

    Stored(3) = 1.2f;
    bonus.ResetProgress();
    EXPECT_EQ(Stored(3), 0);
    EXPECT_EQ(bonus.Progress(), 0);
    EXPECT_FALSE(bonus.IsActive());
    EXPECT_FALSE(Shown(bonus.activeObj));
}

} // namespace
