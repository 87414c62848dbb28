/*
 * Buys things in the shop during a level and checks what the purse, the wild-card row, the bonuses
 * and the saved profile hold afterwards. Each test deals a level with the fixture's tutorials off,
 * sends commands through Do and reads the outcome from State, sometimes from s_Player too. A state
 * is a snapshot, so it has to be taken again after commands that change the game. A purchase the
 * shop turns down still answers ok, so unchanged coins prove it, not Refused.
 */
#include "SimFixture.h"

#include "profile/s_Player.h"
#include "startup/s_Common.h"

#include <string>

namespace {

// The shop over a level of the first location, driven through the panel's and the shop's own
// buttons as a player presses them.
class ShopTest : public SimTest {
protected:
    // The third level: the shop and its wild-card page are both open to the player there.
    void PlayThirdLevel(int money)
    {
        Do("set money " + std::to_string(money));
        Do("level 0 2");
    }
    // Returns a reference into the given state, which must outlive its use. Passing State()
    // directly works only within a single expression, as some checks below do.
    static const tool::Json& Slot(const tool::Json& state, const std::string& slot)
    {
        return state["shop"]["slots"][slot];
    }
    static int Coins(const tool::Json& state) { return state["purse"]["coins"].get<int>(); }
};

TEST_F(ShopTest, WildCardsAndJokersCostLessWithEachLevelOfThePriceUpgrade)
{
    struct Case {
        int level, wild, joker;
    };
    // The purse is filled with exactly the wild card's price. At upgrade level 1 that is 300
    // coins: the wild card at 300 can be bought, the joker at 600 cannot.
    for (const auto [level, wild, joker] : {Case{0, 350, 650}, Case{1, 300, 600}, Case{2, 250, 550}}) {
        Do("set upgrade 11 " + std::to_string(level));
        PlayThirdLevel(wild);
        Do("shop page cards");
        auto state = State();
        EXPECT_EQ(Slot(state, "wild")["price"], wild) << level;
        EXPECT_EQ(Slot(state, "joker")["price"], joker) << level;
        // Just enough for a wild card, not for a joker.
        EXPECT_EQ(Slot(state, "wild")["enabled"], true) << level;
        EXPECT_EQ(Slot(state, "joker")["enabled"], false) << level;
        Do("shop buy joker");
        EXPECT_EQ(Coins(State()), wild) << level;
        Do("shop buy wild");
        state = State();
        EXPECT_EQ(Coins(state), 0) << level;
        EXPECT_EQ(s_Player::CurrentData()->wildCards.size(), 1u) << level;
        Do("shop close");
        // Without a list the command empties the row. The next round expects exactly one wild card
        // after its purchase, and the one bought here would make it two.
        Do("set wildcards");
    }
}

TEST_F(ShopTest, ANewPlayersHundredCoinsBuyNoWildCard)
{
    PlayThirdLevel(100);
    Do("shop page cards");
    Do("shop buy wild");
    const auto state = State();
    EXPECT_EQ(Coins(state), 100);
    EXPECT_TRUE(state["wild"].empty());
    EXPECT_TRUE(s_Player::CurrentData()->wildCards.empty());
}

TEST_F(ShopTest, TheBonusChargeIsRefusedUntilASuitBonusIsOwned)
{
    // The purse is ample, so the refusal below can only come from the missing suit bonus.
    PlayThirdLevel(5000);
    Do("shop open");
    Do("shop buy 9");
    auto state = State();
    EXPECT_EQ(state["message"], "SpeedBonusNa");
    EXPECT_EQ(Coins(state), 5000);
    EXPECT_EQ(Slot(state, "9")["level"], 0);
    Do("message press 0");

    Do("shop buy 7");
    Do("shop buy 9");
    state = State();
    EXPECT_EQ(Slot(state, "7")["level"], 1);
    EXPECT_EQ(Slot(state, "9")["level"], 1);
    // The shuffle's one level and the charge's first.
    EXPECT_EQ(Coins(state), 5000 - 700 - 800);
}

TEST_F(ShopTest, AnUndoBoughtDuringALevelIsThereAtOnceAndTheProfileIsSaved)
{
    PlayThirdLevel(1000);
    EXPECT_EQ(State()["undosLeft"], 1);
    Do("shop open");
    Do("shop buy 1");
    Do("shop close");
    auto state = State();
    EXPECT_EQ(state["undosLeft"], 2);
    // An undo costs 250, and 1000 - 250 = 750.
    EXPECT_EQ(Coins(state), 750);
    // The purchase is on disk: the saved profile has it.
    Do("profile load");
    state = State();
    EXPECT_EQ(Slot(state, "1")["level"], 1);
    EXPECT_EQ(Coins(state), 750);
}

TEST_F(ShopTest, DuringATutorialAPurchaseWaitsForTheNextSave)
{
    PlayThirdLevel(1000);
    // Saves a profile without the undo as the baseline. The purchase made under isTutorialNow
    // reaches only the profile in memory, so loading brings back level 0.
    Do("profile save");
    s_Common::isTutorialNow = true;
    Do("shop open");
    Do("shop buy 1");
    // The flag is static and outlives the purchase, so it is cleared before the load and before
    // other tests run.
    s_Common::isTutorialNow = false;
    EXPECT_EQ(Slot(State(), "1")["level"], 1);
    Do("profile load");
    EXPECT_EQ(Slot(State(), "1")["level"], 0);
}

TEST_F(ShopTest, AFullRowTakesNoMoreWildCardsOrJokers)
{
    // Seven cards fill the row. With 5000 coins the price is no obstacle, so the full row alone
    // disables both slots.
    Do("set wildcards 2,3,4,5,6,7,8");
    PlayThirdLevel(5000);
    Do("shop page cards");
    auto state = State();
    EXPECT_EQ(Slot(state, "wild")["enabled"], false);
    EXPECT_EQ(Slot(state, "joker")["enabled"], false);
    Do("shop buy wild");
    Do("shop buy joker");
    state = State();
    EXPECT_EQ(Coins(state), 5000);
    EXPECT_EQ(s_Player::CurrentData()->wildCards.size(), 7u);
}

TEST_F(ShopTest, ABoughtJokerJoinsTheRowOfTheLevelInPlay)
{
    PlayThirdLevel(1000);
    Do("shop page cards");
    Do("shop buy joker");
    Do("shop close");
    Do("wait-idle");
    const auto state = State();
    ASSERT_EQ(state["wild"].size(), 1u);
    // 15 is the joker's number, and 1000 - 650 leaves 350 coins.
    EXPECT_EQ(state["wild"][0], 15);
    EXPECT_EQ(Coins(state), 350);
}

TEST_F(ShopTest, TheGameStandsStillWhileTheShopIsOpen)
{
    Do("set difficulty 1");
    PlayThirdLevel(100);
    Do("deck");
    Do("wait-idle");
    const int time = State()["time"].get<int>();
    Do("shop open");
    // These 180 frames outlast the 130 that are enough to lower the time once the shop is closed,
    // so an unchanged value means a stopped clock.
    Do("frames 180");
    EXPECT_EQ(State()["time"], time);
    Do("shop close");
    Do("frames 130");
    EXPECT_LT(State()["time"].get<int>(), time);
}

// The first levels' coins buy an undo and a suit bonus; the bonus comes charged and fires.
TEST_F(ShopTest, ABonusBoughtInPlayComesChargedAndFires)
{
    // 600 coins are exactly the undo at 250 and the suit bonus at 350, hence the empty purse
    // below.
    PlayThirdLevel(600);
    auto state = State();
    EXPECT_EQ(state["bonuses"][0]["owned"], false);
    EXPECT_EQ(state["panelButtons"]["bonus0"]["shown"], false);
    Do("shop open");
    Do("shop buy 1");
    Do("shop buy 5");
    Do("shop close");
    state = State();
    EXPECT_EQ(state["bonuses"][0], (tool::Json{{"owned", true}, {"charge", 1.0}, {"ready", true}}));
    EXPECT_EQ(state["panelButtons"]["bonus0"]["enabled"], true);
    EXPECT_EQ(Coins(state), 0);

    Do("bonus 0");
    Do("wait-idle");
    state = State();
    EXPECT_EQ(state["bonuses"][0]["ready"], false);
    EXPECT_EQ(state["bonuses"][0]["charge"], 0.0);
    EXPECT_EQ(state["undoAllowed"], true);
}

TEST_F(ShopTest, TheAsteroidIsHeldFromItsButtonAndDroppedOnTheCardClicked)
{
    PlayThirdLevel(900);
    Do("shop open");
    Do("shop buy 8");
    Do("shop close");
    Do("bonus 3");
    auto state = State();
    EXPECT_EQ(state["held"], "Asteroid");
    const tool::Json* target = nullptr;
    for (const auto& card : state["table"])
        if (card["clickable"] == true && card["kind"] == 0) target = &card; // a plain card
    ASSERT_NE(target, nullptr);
    // target points into state, so the group and index are copied out before state is assigned
    // again.
    const int group = (*target)["group"].get<int>();
    const int index = (*target)["indexInGroup"].get<int>();
    Do("click " + std::to_string(group) + " " + std::to_string(index));
    Do("wait-idle");
    state = State();
    EXPECT_EQ(state["held"], nullptr);
    EXPECT_EQ(state["bonuses"][3]["charge"], 0.0);
    EXPECT_EQ(state["cardsMatched"], 1);
    for (const auto& card : state["table"])
        if (card["group"] == group && card["indexInGroup"] == index) {
            EXPECT_EQ(card["shown"], false);
        }
}

TEST_F(ShopTest, TheShopButtonWaitsForTheSecondLevelAndTheWildCardShopForTheThird)
{
    struct Case {
        int level;
        bool shop, wildShop;
    };
    for (const auto [index, shop, wildShop] : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        Do("level 0 " + std::to_string(index));
        sim->FinishDialogs(); // the story before the first level
        const auto buttons = State()["panelButtons"];
        EXPECT_EQ(buttons["shop"]["shown"], true) << index;
        EXPECT_EQ(buttons["shop"]["enabled"], shop) << index;
        EXPECT_EQ(buttons["wildShop"]["shown"], wildShop) << index;
    }
    // Unlike a purchase pressed in vain, opening the shop through its disabled button answers with
    // an error, so Refused fits here.
    Do("level 0 0");
    sim->FinishDialogs();
    EXPECT_EQ(Refused("shop open"), "the shop button is disabled on the first level");
}

} // namespace
