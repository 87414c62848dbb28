#include "SimFixture.h"

#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cursor/s_Cursor.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"

namespace {

class PlayTest : public SimTest {
protected:
    // The table card of group g (one card a group).
    static s_LevelCard* TableCard(int g)
    {
        for (const s_Group* group : s_Game::instance->sLevel->GetComponentsInChildren<s_Group>(true))
            for (const auto& card : group->cards)
                if (card && card->groupIndex == g) return card.get();
        return nullptr;
    }
    void Click(int group) { Do("click " + std::to_string(group) + " 0"); }
};

// Seven table cards in a chain from the target 2 upwards, and a king that matches none of them.
std::vector<s_cardData> Chain(int length)
{
    std::vector<s_cardData> cards;
    for (int i = 0; i < length; ++i) cards.push_back(At(-6.0f + 2.0f * static_cast<float>(i), 2.0f, 3 + i));
    cards.push_back(At(-6.0f, -1.0f, 13));
    return cards;
}

TEST_F(PlayTest, AMatchedCardLeavesTheTableForTheOpenPile)
{
    Play(Table({At(-2, 1.5f, 3, 2), At(2, 1.5f, 9)}, {2, 12}));
    Click(0);
    // The flight is under way: the card has left its group already.
    EXPECT_EQ(State()["table"].size(), 1u);
    Do("wait-idle");
    const auto state = State();
    EXPECT_EQ(state["cardsMatched"], 1);
    EXPECT_EQ(state["combo"], 1);
    EXPECT_EQ(Target(state), 3);
    EXPECT_EQ(state["open"].back()["suit"], 2);
    EXPECT_EQ(state["deck"].size(), 1u);
    EXPECT_EQ(state["resultsOpen"], false);
    EXPECT_EQ(state["audio"]["sfx"].back(), "sfx_card_match");
    EXPECT_EQ(state["audio"]["music"]["track"], "music_stone_and_root") << "the mountain keep's own piece first";
    EXPECT_EQ(state["audio"]["music"]["ambience"], "ambience_location_2");
    EXPECT_EQ(state["audio"]["music"]["scene"], "Location_2");
    EXPECT_EQ(state["audio"]["levels"]["sfx"], 0);
}

TEST_F(PlayTest, TheUndoButtonTakesTheLastPlayBack)
{
    Play(Table({At(-2, 1.5f, 3, 2), At(2, 1.5f, 9)}, {2, 12}));
    EXPECT_EQ(State()["undoAllowed"], false);
    Click(0);
    // Not while the card flies.
    EXPECT_EQ(State()["undoAllowed"], false);
    Do("wait-idle");
    ASSERT_EQ(State()["undoAllowed"], true);
    Do("undo");
    Do("wait-idle");
    const auto state = State();
    EXPECT_EQ(state["table"].size(), 2u);
    EXPECT_EQ(Target(state), 2);
    EXPECT_EQ(state["cardsMatched"], 0);
    EXPECT_EQ(state["combo"], 0);
    // The level's one undo is spent.
    EXPECT_EQ(state["undosLeft"], 0);
    EXPECT_EQ(state["undoAllowed"], false);
}

TEST_F(PlayTest, ARefusedClickWigglesAndChangesNothing)
{
    Play(Table({At(-2, 1.5f, 3), At(2, 1.5f, 9)}, {2, 12}));
    const auto before = State();
    Click(1);
    EXPECT_TRUE(TableCard(1)->isAnimating);
    EXPECT_FALSE(sim->Idle());
    Do("wait-idle");
    auto after = State();
    EXPECT_EQ(after["audio"]["sfx"].back(), "sfx_card_fail") << "refused with its sound";
    after.erase("audio");
    auto still = before;
    still.erase("audio");
    EXPECT_EQ(after, still);
}

TEST_F(PlayTest, TheClickFindsThePartOfACardNoOtherCardCovers)
{
    // The 9 lies over the right half of the 3; both are free.
    auto lower = At(0, 1.5f, 3);
    auto upper = At(0.8f, 1.5f, 9);
    upper.z = 1;
    Play(Table({lower, upper}, {2, 12}));
    const auto at = Do("click 0 0");
    EXPECT_LT(at["x"].get<float>(), 0.0f);
    // Only the 3 took the click: the 9 above it did not wiggle.
    EXPECT_FALSE(TableCard(1)->isAnimating);
    Do("wait-idle");
    EXPECT_EQ(Target(State()), 3);
}

TEST_F(PlayTest, ARowCardPlayedFromTheFanBecomesTheTarget)
{
    // The middle card of the row goes onto the pile; the others stay in the row.
    Do("set wildcards 7,15,9");
    Play(Table({At(-2, 1.5f, 3), At(2, 1.5f, 13)}, {2, 12}));
    Do("click-wild 1");
    Do("wait-idle");
    auto state = State();
    EXPECT_EQ(Target(state), 15);
    EXPECT_EQ(state["wild"], tool::Json::parse("[7,9]"));
    // A joker takes any card; the combo goes on.
    Click(1);
    Do("wait-idle");
    state = State();
    EXPECT_EQ(Target(state), 13);
    EXPECT_EQ(state["combo"], 1);
    EXPECT_EQ(s_Player::CurrentData()->jokerUsed, 1);
}

TEST_F(PlayTest, ACashedComboRaisesTheMultiplier)
{
    // (combo bonus 2 + 7 - 4) x 0.1 for a run of seven; a run of four is no combo.
    struct Case {
        int run;
        double multiplier;
    };
    for (const auto [run, multiplier] : {Case{7, 1.5}, Case{4, 1.0}}) {
        Do("set upgrade 4 2");
        Play(Table(Chain(run), {2, 12}));
        for (int g = 0; g < run; ++g) {
            Click(g);
            Do("wait-idle");
        }
        EXPECT_EQ(State()["combo"], run);
        Do("deck");
        Do("wait-idle");
        const auto state = State();
        EXPECT_EQ(state["combo"], 0) << run;
        EXPECT_NEAR(state["multiplier"].get<double>(), multiplier, 1e-5) << run;
    }
}

TEST_F(PlayTest, AFrozenCardIsMatchedTwice)
{
    auto frozen = At(-2, 1.5f, 3);
    frozen.freezed = true;
    Play(Table({frozen, At(2, 1.5f, 13)}, {2, 4}));
    Click(0);
    Do("wait-idle");
    // The copy took the value to the pile; the card stays, thawed.
    auto state = State();
    EXPECT_EQ(Target(state), 3);
    ASSERT_NE(Card(state, 0), nullptr);
    EXPECT_EQ((*Card(state, 0))["freezed"], false);
    EXPECT_EQ(state["cardsMatched"], 1);
    EXPECT_EQ(s_Player::CurrentData()->cardsUnfreezed, 1);

    Do("deck");
    Do("wait-idle");
    Click(0);
    Do("wait-idle");
    state = State();
    EXPECT_EQ(Card(state, 0), nullptr);
    EXPECT_EQ(state["cardsMatched"], 2);
    EXPECT_EQ(Target(state), 3);
}

TEST_F(PlayTest, TheLevelEndsWithTheLastTableCard)
{
    // A frozen last card: its copy's flight does not end the level, the card's own does.
    auto frozen = At(0, 1.5f, 3);
    frozen.freezed = true;
    Play(Table({frozen}, {2, 4}));
    Click(0);
    Do("wait-idle");
    EXPECT_EQ(State()["resultsOpen"], false);
    Do("deck");
    Do("wait-idle");
    Click(0);
    Do("wait-idle");
    const auto state = State();
    EXPECT_TRUE(state["table"].empty());
    EXPECT_EQ(state["resultsOpen"], true);
    EXPECT_EQ(state["stars"], 3);
    EXPECT_FALSE(s_Game::instance->updateInput);
}

TEST_F(PlayTest, TheFinishButtonGivesStarsForTheCardsLeft)
{
    struct Case {
        bool matchOne;
        int stars;
    };
    for (const auto [matchOne, stars] : {Case{false, 0}, Case{true, 1}}) {
        Play(Table({At(-4, 1.5f, 3), At(0, 1.5f, 9), At(4, 1.5f, 13)}, {2, 7}));
        if (matchOne) {
            Click(0);
            Do("wait-idle");
        }
        // The deck's last card shows the finish button.
        Refused("finish");
        Do("deck");
        Do("wait-idle");
        Do("finish");
        Do("wait-idle");
        const auto state = State();
        EXPECT_EQ(state["resultsOpen"], true) << matchOne;
        EXPECT_EQ(state["stars"], stars) << matchOne;
    }
}

TEST_F(PlayTest, FinishingDuringAComboCashesItBeforeTheResults)
{
    // The deck is used up first; then a run of seven from the king up round to the six, and a
    // ten that matches none of it stays behind.
    Do("set upgrade 4 1");
    std::vector<s_cardData> cards;
    const int run[] = {13, 14, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i) cards.push_back(At(-6.0f + 2.0f * static_cast<float>(i), 2.0f, run[i]));
    cards.push_back(At(-6.0f, -1.0f, 10));
    Play(Table(cards, {9, 12}));
    Do("deck");
    Do("wait-idle");
    for (int g = 0; g < 7; ++g) {
        Click(g);
        Do("wait-idle");
    }
    EXPECT_EQ(State()["combo"], 7);
    Do("finish");
    Do("wait-idle");
    const auto state = State();
    // (combo bonus 1 + 7 - 5 + 1) x 0.1
    EXPECT_NEAR(state["multiplier"].get<double>(), 1.4, 1e-5);
    EXPECT_EQ(state["combo"], 0);
    EXPECT_EQ(state["stars"], 2);
}

TEST_F(PlayTest, TheMoveTimerWaitsForTheFirstPressAndForAHeldTool)
{
    auto key = At(4, 1.5f, 5);
    key.kind = TCardKind::Key;
    Do("set difficulty 1");
    Play(Table({At(-4, 1.5f, 9), At(0, 1.5f, 13), key}, {2, 5, 6}));
    Do("frames 180");
    EXPECT_EQ(State()["time"], 8);

    // A press on the bare felt starts it.
    Do("pointer 0 -1.5");
    Do("press");
    Do("release");
    Do("frames 70");
    const int running = State()["time"].get<int>();
    EXPECT_LT(running, 8);
    EXPECT_GE(running, 5);

    // A held key stops it; putting the key back lets it run on.
    Click(2);
    ASSERT_EQ(s_Cursor::GetPickedObjectStatus(), TPickedObject::Key);
    Do("frames 60");
    const int held = State()["time"].get<int>();
    Do("frames 180");
    EXPECT_EQ(State()["time"], held);
    Do("cancel");
    EXPECT_EQ(s_Cursor::GetPickedObjectStatus(), TPickedObject::None);
    // The same key opened the in-game menu, which holds the timer until it closes.
    Do("frames 70");
    EXPECT_EQ(State()["time"], held);
    Do("cancel");
    Do("frames 70");
    EXPECT_LT(State()["time"].get<int>(), held);
}

TEST_F(PlayTest, TurningTheDeckPointsAtTheSkippedMoves)
{
    // The 3 could have been played on the 2, the 9 could not; the key is pointed at only
    // while some lock waits for it.
    for (const bool lockWaits : {false, true}) {
        auto key = At(4, 1.5f, 5);
        key.kind = TCardKind::Key;
        auto locked = At(0, -1.5f, 13);
        locked.locked = lockWaits ? 1 : 0;
        Play(Table({At(-4, 1.5f, 3), At(0, 1.5f, 9), key, locked}, {2, 12}));
        Do("deck");
        EXPECT_TRUE(TableCard(0)->isAnimating) << lockWaits;
        EXPECT_FALSE(TableCard(1)->isAnimating) << lockWaits;
        EXPECT_EQ(TableCard(2)->isAnimating, lockWaits);
        Do("wait-idle");
        const auto state = State();
        EXPECT_EQ(Target(state), 12);
        EXPECT_EQ(state["deckUsing"], 1);
        EXPECT_EQ(state["table"].size(), 4u);
    }
}

TEST_F(PlayTest, TheStateShowsPiecesStillToPayAndThePurse)
{
    auto rich = At(-2, 1.5f, 3);
    rich.money = 2;
    rich.mana = 1;
    auto poor = At(2, 1.5f, 9);
    poor.money = 1;
    Play(Table({rich, poor}, {4, 8}));
    auto state = State();
    const int coins = state["purse"]["coins"].get<int>(), mana = state["purse"]["mana"].get<int>();
    EXPECT_EQ((*Card(state, 0))["coins"], 2);
    EXPECT_EQ((*Card(state, 0))["manaPieces"], 1);
    EXPECT_EQ((*Card(state, 1))["coins"], 1);

    Click(0);
    Do("wait-idle"); // until the last piece has landed
    state = State();
    EXPECT_EQ(state["money"], 150);
    EXPECT_EQ(state["mana"], 1);
    EXPECT_EQ(state["purse"]["coins"], coins + 150);
    EXPECT_EQ(state["purse"]["mana"], mana + 1);
    EXPECT_EQ((*Card(state, 1))["coins"], 1); // the other card has paid nothing yet
}

} // namespace
