/*
 * Exercises the shop panel with a profile but no level behind it: stopping time, buying upgrades,
 * showing prices and disabling buy buttons. The fixture makes a new profile and a panel under a
 * plain scene object, and a callback counts the purchases the panel reports. A test sets the
 * coins, opens the upgrades page, lets frames pass, then calls a slot's Buy and reads the result
 * back from the profile. The profile is shared static state, and its money and levels are those of
 * the difficulty selected at that moment. The last test needs no panel and compares the price
 * arrays with a markdown table.
 */
#include "campaign/shop/ShopTemplate.h"
#include "campaign/shop/UpgradePrices.h"
#include "campaign/shop/s_Shop.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "ui/UiFixture.h"
#include "ui/widgets/s_Button.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The shop over a screen that plays no level, as the map shows it.
class ShopOverTheMap : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        s_Player::New("Tester", "");
        platform::GameObject* screen = platform::GameObject::Create("Map");
        shop = MakeShopPanel(screen->transform());
        shop->onPurchase.emplace_back([this](const TShopPurchase&) { ++purchasesTold; });
    }
    // Looks the record up on each call, so after saveData.difficulty changes the same expression
    // reaches the other difficulty's money.
    TDifficultyData& Data() const { return *s_Player::CurrentData(); }
    s_shopUpgrade& Slot(TUpgrade kind) const { return *shop->upgrades[UpgradeRow(kind)]; }
    void OpenAndSettle(int page)
    {
        shop->Open(page);
        Frames(90);
    }

    s_Shop* shop = nullptr;
    int purchasesTold = 0;
};

TEST_F(ShopOverTheMap, StopsTheGameWhileOpenAndStartsItAgainOnClosing)
{
    OpenAndSettle(s_Shop::Upgrades);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_TRUE(shop->updateInput);
    EXPECT_EQ(platform::Time::timeScale(), 0);
    shop->Close();
    Frames(90);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

TEST_F(ShopOverTheMap, AnUpgradeBoughtThereOnlyChangesTheProfile)
{
    Data().money = 2000;
    OpenAndSettle(s_Shop::Upgrades);
    Slot(TUpgrade::Undos).Buy();
    Slot(TUpgrade::CardChangerBonus).Buy();
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::Undos), 1);
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::CardChangerBonus), 1);
    // Entry 0 is the price of going from level 0 to level 1, and both first levels come off the
    // same balance.
    EXPECT_EQ(Data().money, 2000 - UpgradePrices::kUndos[0] - UpgradePrices::kCardChangerBonus[0]);
    // No level to reach: the screen is told, but a bonus bought here starts the next level empty.
    EXPECT_EQ(purchasesTold, 2);
    EXPECT_EQ((*Data().bonuses)[BonusSlot(TBonus::CardChanger)], 0);
}

TEST_F(ShopOverTheMap, EachDifficultyBuysForItself)
{
    Data().money = 1000;
    OpenAndSettle(s_Shop::Upgrades);
    Slot(TUpgrade::Undos).Buy();
    s_Player::saveData.difficulty = 2;
    Data().money = 1000;
    // Difficulty and money were changed directly while the panel was open, so it has to refresh
    // before its caption is read.
    shop->UpdateBuyButtons();
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::Undos), 0);
    EXPECT_EQ(Slot(TUpgrade::Undos).priceCaption->text(), std::to_string(UpgradePrices::kUndos[0]));
    s_Player::saveData.difficulty = 0;
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::Undos), 1);
    EXPECT_EQ(Data().money, 1000 - UpgradePrices::kUndos[0]);
}

TEST_F(ShopOverTheMap, ASlotShowsItsNextPriceUntilEveryLevelIsBought)
{
    Data().money = 100000;
    OpenAndSettle(s_Shop::Upgrades);
    s_shopUpgrade& slot = Slot(TUpgrade::ComboBonus);
    // The final level of 2 means two passes here, each checking the caption against the price that
    // the next Buy will take.
    for (int price : UpgradePrices::kComboBonus) {
        EXPECT_EQ(slot.priceCaption->text(), std::to_string(price));
        EXPECT_TRUE(shop->EnoughMoneyForUpgrade());
        slot.Buy();
    }
    EXPECT_TRUE(slot.Completed());
    EXPECT_EQ(slot.GetLastPrice(), 0);
    EXPECT_EQ(slot.priceCaption->text(), "");
    EXPECT_FALSE(slot.buyButton->gameObject().activeSelf());
    const int left = Data().money;
    slot.Buy();
    EXPECT_EQ(Data().money, left);
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::ComboBonus), 2);
}

TEST_F(ShopOverTheMap, ShortCoinsDisableTheBuyButtonAndBuyNothing)
{
    Data().money = UpgradePrices::kUndos[0] - 1;
    OpenAndSettle(s_Shop::Upgrades);
    EXPECT_TRUE(Slot(TUpgrade::Undos).buyButton->Disabled());
    EXPECT_FALSE(shop->EnoughMoneyForUpgrade());
    // Calls the slot directly rather than through the disabled button, so the slot itself has to
    // refuse at one coin short.
    Slot(TUpgrade::Undos).Buy();
    EXPECT_EQ(s_Player::GetUpgradeLevel(TUpgrade::Undos), 0);
    EXPECT_EQ(Data().money, UpgradePrices::kUndos[0] - 1);
    EXPECT_EQ(purchasesTold, 0);
}

// The price table of content/shop.md is the game's own.
TEST(UpgradePrices, AreTheTableOfTheShopsDesignNotes)
{
    const auto notes = std::filesystem::path(VELMORIA_SOURCE_ASSETS).parent_path() / "content" / "shop.md";
    std::ifstream in(notes);
    ASSERT_TRUE(in) << notes;
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        // "| kind | name | level 1 | ... | level 4 | all |"
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
        // Splitting at the bars leaves an empty cell before the first one, so kind is cell 1 and
        // the four levels are cells 3 to 6. Nothing follows the closing bar, so a full row gives 8
        // cells.
        if (cells.size() < 8) continue;
        int kind = -1;
        if (std::sscanf(cells[1].c_str(), "%d", &kind) != 1 || kind < 0 || kind >= kUpgradesCount) continue;
        std::vector<int> prices;
        // A cell without a number adds nothing, so an upgrade with two levels yields two prices
        // and can equal a two-entry array.
        for (std::size_t i = 3; i < 7; ++i)
            if (int price = 0; std::sscanf(cells[i].c_str(), "%d", &price) == 1) prices.push_back(price);
        const auto game = UpgradePrices::Of(static_cast<TUpgrade>(kind));
        EXPECT_EQ(prices, std::vector<int>(game.begin(), game.end())) << "kind " << kind;
        ++rows;
    }
    // Without this count, a table from which no row could be read would pass with nothing
    // compared.
    EXPECT_EQ(rows, kUpgradesCount);
}

} // namespace
