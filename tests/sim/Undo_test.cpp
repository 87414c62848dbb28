#include "SimFixture.h"

#include "table/game/s_Game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The state with what an undo does not take back left out: the purse and the play's earnings
// (paid coins stay paid, so the pieces are gone from their cards), the undos and the move timer.
// Table cards in place order, since a card that comes back joins the end of its group's list,
// and places to the hundredth, since flights land on floats.
tool::Json Comparable(tool::Json state)
{
    // Sounds already heard are not taken back either, nor the award counters of the profile.
    for (const char* field : {"ok", "purse", "money", "mana", "undosLeft", "undoAllowed", "time", "audio", "awards"})
        state.erase(field);
    // The undo button follows the undos left.
    state["panelButtons"].erase("undo");
    const auto place = [](tool::Json& card) {
        for (const char* axis : {"x", "y"}) card[axis] = std::lround(card[axis].get<double>() * 100);
    };
    for (auto& card : state["table"]) {
        card.erase("coins");
        card.erase("manaPieces");
        place(card);
    }
    for (const char* pile : {"deck", "open"})
        for (auto& card : state[pile]) place(card);
    auto& table = state["table"];
    std::sort(table.begin(), table.end(), [](const tool::Json& a, const tool::Json& b) {
        return std::pair(a["group"].get<int>(), a["indexInGroup"].get<int>()) <
               std::pair(b["group"].get<int>(), b["indexInGroup"].get<int>());
    });
    return state;
}

bool OneRankApart(int number, int target)
{
    const int apart = std::abs(number - target);
    return target == 15 || apart == 1 || apart == 12;
}

class UndoTest : public SimTest {
protected:
    void Open(int level)
    {
        Do("level-file " + TestTable(level));
        Do("wait-idle");
    }
    void Run(const std::vector<std::string>& commands)
    {
        for (const auto& command : commands) Do(command);
        Do("wait-idle");
    }
    // wait-idle also waits for the button's click clip, during which it takes no second press.
    void UndoOnce()
    {
        ASSERT_TRUE(State()["undoAllowed"].get<bool>());
        Run({"undo"});
    }
    // Turns the deck until the table card at g:i can be played on the target.
    void TurnUntilPlayable(int g, int i)
    {
        for (tool::Json state = State(); !state["deck"].empty(); state = State()) {
            for (const auto& card : state["table"])
                if (card["group"] == g && card["indexInGroup"] == i &&
                    OneRankApart(card["number"].get<int>(), Target(state)))
                    return;
            Run({"deck"});
        }
        FAIL() << g << ":" << i << " never matches the target";
    }
    // More undos than the shop sells, as buying the upgrade during the level adds them.
    static void AllowUndos(int count) { s_Game::instance->undosLeft = count; }
};

// Each row: a test table, a move on it, and whether the move is recorded. A recorded move
// undone leaves the table as it was before the move, whatever obstacle the move took off.
TEST_F(UndoTest, UndoPutsBackWhatEachObstacleMoveTookOff)
{
    struct Case {
        int level;
        const char* what;
        std::optional<std::pair<int, int>> played; // a card the deck is turned for first
        std::vector<std::string> move;
        bool recorded;
    };
    const std::vector<Case> cases = {
        {260, "freeze: the copy goes, the card freezes", std::pair(0, 3), {"click 0 3"}, true},
        {261, "planks", std::pair(1, 0), {"click 1 0"}, true},
        {262, "ropes", std::pair(1, 0), {"click 1 0"}, true},
        {263, "a lock and its key", {}, {"click 1 0", "click 0 5"}, true},
        {265, "shields", std::pair(1, 0), {"click 1 0"}, true},
        {266, "a fire and its water", {}, {"click 1 0", "click 0 4"}, true},
        {267, "the spider and its web", {}, {"click 1 0", "click 2 0", "click-spider"}, true},
        {272, "a mist and its clouds", {}, {"click 2 0", "click-mist 0"}, true},
        {264, "walls: the hammer is not undone", {}, {"click 1 0"}, false},
        {271, "roots: the scythe is not undone", {}, {"click 1 0", "click-roots"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Do("set upgrade 1 4");
        Open(c.level);
        if (c.played) TurnUntilPlayable(c.played->first, c.played->second);
        const tool::Json before = State();
        const bool historyBefore = before["undoAllowed"].get<bool>();
        Run(c.move);
        const tool::Json after = State();
        ASSERT_NE(Comparable(after), Comparable(before));
        if (!c.recorded) {
            // Nothing new to take back: the move before it, if any, is still the last.
            EXPECT_EQ(after["undoAllowed"].get<bool>(), historyBefore);
            continue;
        }
        UndoOnce();
        const tool::Json undone = State();
        EXPECT_EQ(Comparable(undone), Comparable(before))
            << tool::Json::diff(Comparable(before), Comparable(undone)).dump();
        EXPECT_EQ(undone["undosLeft"], before["undosLeft"].get<int>() - 1);
    }
}

// On the everything table, moves of every recorded kind through the real routing, each undone
// in turn back to the deal.
TEST_F(UndoTest, EveryMoveOnTheEverythingTableIsUndoneBackToTheDeal)
{
    // Two jokers in the row; the seven of spades carries coins and a bottle.
    Do("set wildcards 15,15");
    Do("set upgrade 1 4");
    auto data = LevelFile::LoadFile(TestTable(268));
    ASSERT_TRUE(data.Ok());
    s_cardData& seven = (*data->cards)[13]->at(0);
    seven.money = 2;
    seven.mana = 1;
    Do("level-file " + Write(*data).string() + " 268");
    Do("wait-idle");
    ASSERT_EQ(State()["undosLeft"], 5);
    const std::vector<std::vector<std::string>> moves = {
        {"deck"},
        {"click 5 0", "click 0 3"}, // the key on the lock
        {"click 6 0", "click 0 5"}, // water on the fire
        {"click-wild 0"},           // a joker from the row
        {"click 3 0"},              // the axe takes a plank
        {"click-wild 0"},
        {"click 13 0"}, // a plain card, which strips the spade shield and pays
        {"click 9 0", "click 10 0", "click-spider"},
        {"click 12 0", "click-mist 0"},
    };
    AllowUndos(static_cast<int>(moves.size()));

    std::vector<tool::Json> before;
    for (const auto& move : moves) {
        before.push_back(State());
        Run(move);
        ASSERT_NE(Comparable(State()), Comparable(before.back())) << move.front();
        ASSERT_TRUE(State()["held"].is_null()) << move.front();
    }
    const tool::Json played = State();
    ASSERT_EQ(played["money"], 150);
    ASSERT_EQ(played["mana"], 1);

    for (std::size_t k = moves.size(); k-- > 0;) {
        SCOPED_TRACE(moves[k].front());
        UndoOnce();
        const tool::Json undone = State();
        EXPECT_EQ(Comparable(undone), Comparable(before[k]))
            << tool::Json::diff(Comparable(before[k]), Comparable(undone)).dump();
        EXPECT_EQ(undone["purse"], played["purse"]);
        EXPECT_EQ(undone["money"], 150);
    }
    const tool::Json dealt = State();
    EXPECT_EQ(dealt["undosLeft"], 0);
    EXPECT_EQ(dealt["undoAllowed"], false);
    // The seven lies on the table again, with nothing left to pay.
    ASSERT_NE(Card(dealt, 13), nullptr);
    EXPECT_EQ((*Card(dealt, 13))["coins"], 0);
}

TEST_F(UndoTest, AClearedLevelPlayedAgainPaysNothingForItsPaidCards)
{
    auto rich = At(-2, 1.5f, 3);
    rich.money = 2;
    rich.mana = 1;
    const auto table = Table({rich, At(2, 1.5f, 4)}, {2, 12});
    // What each play added to the purse; both end with the same results card bonus.
    int gained[2] = {};
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "replay" : "first play");
        Play(table);
        const tool::Json dealt = State();
        EXPECT_EQ((*Card(dealt, 0))["coins"], again ? 0 : 2);
        Run({"click 0 0"});
        Run({"click 1 0"});
        const tool::Json cleared = State();
        ASSERT_TRUE(cleared["resultsOpen"].get<bool>());
        EXPECT_EQ(cleared["money"], again ? 0 : 150);
        EXPECT_EQ(cleared["mana"], again ? 0 : 1);
        gained[again] = cleared["purse"]["coins"].get<int>() - dealt["purse"]["coins"].get<int>();
        EXPECT_EQ(cleared["purse"]["mana"].get<int>() - dealt["purse"]["mana"].get<int>(), again ? 0 : 1);
    }
    EXPECT_EQ(gained[0] - gained[1], 150);
}

} // namespace
