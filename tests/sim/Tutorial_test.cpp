/*
 * Plays the tutorials as an obedient player and checks which one comes, what it accepts and what
 * it leaves behind. Follow reads the running step from State, StepMove turns what the step expects
 * into a command, and this repeats until no tutorial is left. PlayToTheEnd then finishes the
 * level, choosing cards with Free and Fits, to show that it can still be played out. Tutorials
 * need both the static showTutorials and the profile's own setting, so the fixture turns on the
 * two.
 */
#include "SimFixture.h"

#include "profile/s_Player.h"

#include <cstdlib>
#include <string>

namespace {

// A single positive counter or one set flag is enough to keep a card from being taken.
bool Free(const tool::Json& card)
{
    for (const char* counter : {"blocked", "tied", "locked", "wall", "rooted", "misted"})
        if (card[counter].get<int>() > 0) return false;
    return !card["wrapped"].get<bool>() && !card["burned"].get<bool>() && !card["freezed"].get<bool>();
}

bool Fits(int number, int target)
{
    // Neighbours are 1 apart, and 12 apart closes the circle, so 13 fits on 1. An open 15, the
    // joker, takes any number, but a 15 gets no such freedom as the card played.
    const int apart = std::abs(number - target);
    return target == 15 || apart == 1 || apart == 12;
}

std::string Click(int group, int index)
{
    return "click " + std::to_string(group) + " " + std::to_string(index);
}

// What a player does for the running step, as its bubble says.
std::string StepMove(const tool::Json& state)
{
    // A step that matches no branch, or whose mist, wild card or button is not found, falls
    // through to the wait at the end.
    const tool::Json& step = state["tutorial"];
    const std::string expects = step["expects"];
    const std::string target = step["target"];
    if (expects == "Click") return "tutorial next";
    if (expects == "CardClick") return Click(step["card"]["group"], step["card"]["index"]);
    if (expects == "DeckClick") return "deck";
    if (expects == "MapClick") return "map level 0";
    if (expects == "SpiderClick") return "click-spider";
    if (expects == "RootsClick") return "click-roots";
    if (expects == "MistClick") {
        for (std::size_t m = 0; m < state["mists"].size(); ++m)
            if (state["mists"][m]["standing"].get<int>() > 0) return "click-mist " + std::to_string(m);
    }
    if (expects == "WildCardClick") {
        // The command takes the place in the row, not the card's number: a wanted 5 in a row of 2
        // and 5 gives click-wild 1.
        for (std::size_t k = 0; k < state["wild"].size(); ++k)
            if (state["wild"][k] == step["wildNumber"]) return "click-wild " + std::to_string(k);
    }
    if (expects == "ButtonClick") {
        if (target == "ShopButton") return "shop open";
        if (target == "ChainLightningBuyButton") return "shop buy 6";
        if (target == "ShopCloseButton") return "shop close";
        if (target == "ShopCardsPageButton") return "shop page cards";
        if (target == "ClubsBonusButton") return "bonus 1";
        if (target == "BuildButton") return "build 0";
    }
    // The unseen steps wait for what the last move set going (a mist's clip is no table animation).
    return "frames 30";
}

} // namespace

class TutorialTest : public SimTest {
protected:
    TutorialTest()
    {
        // The base constructor has already run and switched tutorials off, so both switches are
        // turned back on here.
        s_Common::showTutorials = true;
        Do("set tutorial on");
    }

    // Does what each step asks until the tutorial ends; the names of the steps' actions in order.
    std::vector<std::string> Follow()
    {
        std::vector<std::string> done;
        // The limit stops a stuck tutorial from looping forever. After 60 rounds the test fails,
        // but the steps taken so far are still returned.
        for (int moves = 0; moves < 60; ++moves) {
            Do("wait-idle");
            const tool::Json state = State();
            if (state["tutorial"].is_null()) return done;
            // One entry is added for each round, not each step, so a step that needs two waits of
            // 30 frames appears twice.
            done.push_back(state["tutorial"]["expects"]);
            Do(StepMove(state));
        }
        ADD_FAILURE() << "the tutorial never ends";
        return done;
    }

    // Plays on as a plain player until the results open: a free card that fits, else the deck,
    // else the finish button.
    void PlayToTheEnd()
    {
        for (int moves = 0; moves < 300; ++moves) {
            Do("wait-idle");
            const tool::Json state = State();
            if (state["resultsOpen"].get<bool>()) return;
            if (!state["shop"].is_null() && state["shop"]["open"].get<bool>()) {
                Do("shop close");
                continue;
            }
            // The fallback is chosen first and a fitting card replaces it. With the deck empty and
            // no card fitting, a wild card is still played before the finish button is tried.
            std::string move = state["deck"].empty() ? "finish" : "deck";
            // Target reads the last open card, so there has to be one.
            if (!state["open"].empty())
                for (const auto& card : state["table"])
                    if (card["clickable"].get<bool>() && card["kind"] == 0 && Free(card) &&
                        Fits(card["number"], Target(state))) {
                        move = Click(card["group"], card["indexInGroup"]);
                        break;
                    }
            if (move == "finish" && !state["wild"].empty()) move = "click-wild 0";
            Do(move);
        }
        ADD_FAILURE() << "the level never ends";
    }

    // A new profile's first level, its story read.
    void StartLevelZero()
    {
        Do("profile new");
        Do("level 0 0");
        while (!State()["dialog"].is_null()) Do("dialog next");
        Do("wait-idle");
    }
};

TEST_F(TutorialTest, EveryTutorialMeetsANewPlayerAtItsLevelAndEndsByDoingWhatItSays)
{
    struct Case {
        std::string name;
        std::string start; // the level, or a test table played as it
        int passed;        // levels passed before
    };
    // Plays a compiled test table under a campaign level's number: table(261, 5) deals test table
    // 261 as level 5, which brings up that level's tutorial.
    const auto table = [](int test, int level) {
        return "level-file " + TestTable(test) + " " + std::to_string(level);
    };
    const std::vector<Case> cases = {
        {"Level_1", "level 0 1", 1},       {"Level_2", "level 0 2", 2},       {"Level_3", "level 0 3", 3},
        {"Level_5", table(261, 5), 0},     {"Level_6", table(262, 6), 0},     {"Level_8", table(263, 8), 0},
        {"Level_11", table(260, 11), 0},   {"Level_14", table(266, 14), 0},   {"Level_23", table(264, 23), 0},
        {"Level_40", table(270, 40), 0},   {"Level_80", table(271, 80), 0},   {"Level_81", table(271, 81), 0},
        {"Level_120", table(272, 120), 0}, {"Level_122", table(272, 122), 0},
    };
    for (const auto& [name, start, passed] : cases) {
        SCOPED_TRACE(name);
        Do("profile new");
        Do("set tutorial on");
        if (passed > 0) Do("set passed " + std::to_string(passed));
        Do(start);
        Do("wait-idle");
        const tool::Json state = State();
        ASSERT_FALSE(state["tutorial"].is_null());
        EXPECT_EQ(state["tutorial"]["name"], name);
        EXPECT_FALSE(Follow().empty());
        // A tutorial followed to its end leaves the profile's setting on, unlike one that is
        // skipped.
        EXPECT_TRUE(s_Player::saveData.tutorial);
        PlayToTheEnd();
    }
}

TEST_F(TutorialTest, ATableWithoutWhatItsTutorialTeachesGetsNone)
{
    // Level 80 teaches the roots; this table has none, so nothing is said.
    Do("profile new");
    Do("level-file " + Write(Table({At(-2, 1, 9), At(2, 1, 5)}, {8, 3})).string() + " 80");
    Do("wait-idle");
    EXPECT_TRUE(State()["tutorial"].is_null());
    // The 9 goes on the open 8. The 5 then fits neither the 9 nor the 3 turned next, so the level
    // ends through the finish button.
    PlayToTheEnd();
}

TEST_F(TutorialTest, TheFirstLevelTeachesTheRankRuleAndTheDeckAndRefusesEverythingElse)
{
    // The 9 and the 7 both fit the open 8; the tutorial points at the first, then at the 10.
    Do("profile new");
    Do("level-file " + Write(Table({At(-6, 1, 9), At(-2, 1, 7), At(2, 1, 10), At(6, 1, 2)}, {8, 3, 4})).string() +
       " 0");
    Do("wait-idle");
    tool::Json state = State();
    ASSERT_FALSE(state["tutorial"].is_null());
    EXPECT_EQ(state["tutorial"]["name"], "Level_0");
    EXPECT_EQ(state["tutorial"]["expects"], "CardClick");
    EXPECT_EQ(state["tutorial"]["card"], tool::Json::parse(R"({"group":0,"index":0})"));
    // Kept from before the refused moves. Those answer ok all the same, so only the unchanged
    // cards, step and menu show that they did nothing.
    const auto open = state["open"];
    const auto deck = state["deck"].size();

    // Another card that fits, the deck and a panel button: each refused, nothing moves.
    Do(Click(1, 0));
    Do("deck");
    Do("press menuButton");
    Do("wait-idle");
    state = State();
    EXPECT_EQ(state["tutorial"]["step"], 0);
    EXPECT_EQ(state["open"], open);
    EXPECT_EQ(state["deck"].size(), deck);
    EXPECT_NE(Card(state, 1), nullptr);
    EXPECT_FALSE(state["inGameMenu"].get<bool>());

    // The card it points at is played, and the next bubble points at the card that fits it.
    Do(Click(0, 0));
    Do("wait-idle");
    state = State();
    EXPECT_EQ(state["tutorial"]["step"], 1);
    EXPECT_EQ(Target(state), 9);
    EXPECT_EQ(state["tutorial"]["card"], tool::Json::parse(R"({"group":2,"index":0})"));
    // The 10 goes on the 9, the deck turns the 3, and the last bubble only wants a click.
    // PlayToTheEnd then puts the 2 on the 3, finds no place for the 7 on the 2 or the 4, and
    // finishes.
    EXPECT_EQ(Follow(), (std::vector<std::string>{"CardClick", "DeckClick", "Click"}));
    PlayToTheEnd();
}

TEST_F(TutorialTest, TheMapsFirstVisitLeadsToTheFirstLevel)
{
    Do("profile new");
    Do("map open");
    tool::Json state = State();
    ASSERT_FALSE(state["tutorial"].is_null());
    EXPECT_EQ(state["tutorial"]["name"], "Map");
    EXPECT_EQ(Follow(), (std::vector<std::string>{"Click", "MapClick"}));
    EXPECT_TRUE(State()["map"]["preStart"]["open"].get<bool>());
}

TEST_F(TutorialTest, SkippingSwitchesTutorialsOffForTheProfile)
{
    StartLevelZero();
    ASSERT_FALSE(State()["tutorial"].is_null());
    Do("tutorial skip");
    EXPECT_TRUE(State()["tutorial"].is_null());
    EXPECT_FALSE(s_Player::saveData.tutorial);
    // The next level's tutorial does not come.
    Do("set passed 1");
    // With tutorials on, a profile with one level passed gets Level_1 here, as the case table
    // above shows.
    Do("level 0 1");
    Do("wait-idle");
    EXPECT_TRUE(State()["tutorial"].is_null());
}

TEST_F(TutorialTest, WithTutorialsOffNoneStarts)
{
    Do("profile new");
    // Only the profile's setting goes off. showTutorials stays on from the constructor, so the
    // setting alone has to hold back the tutorials of levels 1 to 3.
    Do("set tutorial off");
    for (int level : {1, 2, 3}) {
        Do("set passed " + std::to_string(level));
        Do("level 0 " + std::to_string(level));
        Do("wait-idle");
        EXPECT_TRUE(State()["tutorial"].is_null()) << level;
    }
}

TEST_F(TutorialTest, TheSecondLevelTopsThePurseUpTo500ButNeverLowersIt)
{
    for (const auto& [before, after] : {std::pair{200, 500}, std::pair{800, 800}}) {
        Do("profile new");
        Do("set tutorial on");
        Do("set passed 1");
        // The money is set before the level is dealt, because the top-up comes with that level:
        // 200 becomes 500, while 800 stays as it is.
        Do("set money " + std::to_string(before));
        Do("level 0 1");
        Do("wait-idle");
        const tool::Json state = State();
        EXPECT_EQ(state["tutorial"]["name"], "Level_1");
        EXPECT_EQ(state["purse"]["coins"], after) << before;
    }
}

TEST_F(TutorialTest, TheFirstBuildingScreenAfterTheFirstLevelShowsHowToBuild)
{
    Do("profile new");
    Do("set tutorial on");
    // A one-card table played as level 0: its own tutorial points at the card, then plays on.
    Do("level-file " + Write(Table({At(0, 1.5f, 3)}, {2, 4})).string() + " 0");
    Do("wait-idle");
    // The 3 fits the open 2, so the one card the tutorial points at clears the table, and
    // PlayToTheEnd has little left to do but wait for the results.
    Follow();
    PlayToTheEnd();
    Do("results continue");
    ASSERT_EQ(State()["buildings"]["shown"], true);
    Do("frames 90");
    const tool::Json state = State();
    ASSERT_FALSE(state["tutorial"].is_null());
    EXPECT_EQ(state["tutorial"]["name"], "Building");
    EXPECT_EQ(Follow(), (std::vector<std::string>{"Click", "ButtonClick"}));
}
