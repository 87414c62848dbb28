#include "SimFixture.h"

#include "campaign/map/s_Map.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "table/game/s_Game.h"
#include "ui/messages/s_Message.h"
#include "velmoria-tool/sim/Autoplay.h"

#include <string>

namespace {

class MapTest : public SimTest {
protected:
    tool::Json Map() { return State()["map"]; }
    static std::string Status(const tool::Json& map, std::size_t level) { return map["levels"][level]["status"]; }
    static int Count(const tool::Json& map, const std::string& status)
    {
        int count = 0;
        for (const auto& level : map["levels"])
            if (level["status"] == status) ++count;
        return count;
    }
};

TEST_F(MapTest, ANewProfileOpensOnTheFirstLevelAfterTheLongPan)
{
    const auto before = sim->frames();
    Do("map open");
    // The first visit pans over the whole campaign, about 13 seconds, before the map takes input.
    EXPECT_GT(sim->frames() - before, 13 * 60);
    const auto state = State();
    EXPECT_EQ(state["scene"], "Map");
    EXPECT_EQ(state["message"], nullptr);
    const auto& map = state["map"];
    ASSERT_EQ(map["levels"].size(), 280u);
    EXPECT_EQ(Status(map, 0), "Avaliable");
    EXPECT_EQ(Count(map, "NotAvaliable"), 279);
    EXPECT_EQ(map["player"], 0);
    EXPECT_EQ(map["progress"], 0);
    EXPECT_EQ(map["shopEnabled"], false);
    // The pan ends at the start of the campaign; later runs start on the map.
    EXPECT_FLOAT_EQ(map["scroll"].get<float>(), 0);
    EXPECT_TRUE(s_SaveData::startAtMap);

    Do("map level 0");
    const auto panel = Map()["preStart"];
    EXPECT_EQ(panel["open"], true);
    EXPECT_EQ(panel["level"], 0);
    // An unplayed level has no stars, not -1 of them.
    EXPECT_EQ(panel["stars"], 0);
    EXPECT_EQ(panel["mana"], false);
}

TEST_F(MapTest, TheNextLocationWaitsUntilTheOneBeforeIsBuilt)
{
    Do("set passed 40 2");
    Do("map open");
    auto map = Map();
    EXPECT_EQ(Status(map, 39), "Solved");
    EXPECT_EQ(map["levels"][39u]["stars"], 2);
    EXPECT_EQ(Status(map, 40), "Avaliable");
    EXPECT_EQ(map["player"], 40);
    EXPECT_EQ(map["shopEnabled"], true);

    // From the level's own panel, and from the map's play button: the message, and the map stays.
    Do("map level 40");
    Do("map play");
    EXPECT_EQ(State()["message"], "BuildAllBefore");
    EXPECT_EQ(State()["scene"], "Map");
    EXPECT_EQ(s_Game::doLoad, false);
    s_Message::Close();
    Do("map play");
    EXPECT_EQ(State()["message"], "BuildAllBefore");
    EXPECT_EQ(State()["scene"], "Map");
    s_Message::Close();

    // The building button opens the first location, where the building is still to do.
    Do("map button location");
    EXPECT_EQ(State()["scene"], "Location_0");
    EXPECT_TRUE(s_Game::buildingMode);
    s_Game::buildingMode = false;

    // Built, the new location's first level is asked of its own screen.
    Do("set built 0 on");
    Do("map open");
    Do("map level 40");
    // Whether that level's file is made yet or not, the map has led there.
    protocol->Execute("map play");
    const auto state = State();
    EXPECT_EQ(state["scene"], "Location_1");
    EXPECT_EQ(state["message"], nullptr);
    EXPECT_EQ(s_Game::loadLevel, 40);
    EXPECT_EQ(s_Game::loadLocation, 1);
    EXPECT_EQ(s_Player::CurrentData()->lastLevel, 40);
}

TEST_F(MapTest, ProgressReachesAHundredOnlyWithTheLastLevelPassed)
{
    const struct {
        int passed;
        int progress;
        int player;
    } cases[] = {{1, 0, 1}, {140, 50, 140}, {279, 99, 279}, {280, 100, 279}};
    for (const auto& row : cases) {
        Do("set passed " + std::to_string(row.passed));
        Do("map open");
        const auto map = Map();
        EXPECT_EQ(map["progress"], row.progress) << row.passed;
        EXPECT_EQ(map["player"], row.player) << row.passed;
        EXPECT_EQ(Count(map, "NotAvaliable"), 279 - map["lastOpened"].get<int>()) << row.passed;
    }
}

TEST_F(MapTest, ACompletedDifficultyShowsNoFrontLevelAndItsManaMarks)
{
    Do("set passed 120 3");
    TDifficultyData& data = *s_Player::CurrentData();
    (*data.completed)[5] = true;
    (*s_Player::saveData.completedDifficulties)[0] = true;
    Do("map open");
    const auto map = Map();
    EXPECT_EQ(Count(map, "Avaliable"), 0);
    EXPECT_EQ(map["player"], nullptr);
    EXPECT_EQ(Status(map, 5), "Completed");
    EXPECT_EQ(Status(map, 120), "Solved");
    EXPECT_EQ(Count(map, "Solved") + Count(map, "Completed"), 121);

    Do("map level 5");
    const auto panel = Map()["preStart"];
    EXPECT_EQ(panel["level"], 5);
    EXPECT_EQ(panel["stars"], 3);
    EXPECT_EQ(panel["mana"], true);
}

TEST_F(MapTest, DraggingStopsAtEitherEndAndTheCancelKeyStopsTime)
{
    Do("set passed 100");
    Do("map open");
    Do("map scroll 500");
    EXPECT_FLOAT_EQ(Map()["scroll"].get<float>(), 1);
    Do("map scroll -500");
    EXPECT_FLOAT_EQ(Map()["scroll"].get<float>(), -71);
    // Dragged back, it moves at once: nothing piled up beyond the end.
    Do("map scroll 10");
    EXPECT_NEAR(Map()["scroll"].get<float>(), -61, 0.05);

    Do("cancel");
    EXPECT_EQ(Map()["exitOpen"], true);
    EXPECT_EQ(platform::Time::timeScale(), 0);
    EXPECT_NE(Refused("map scroll 3").find("panel"), std::string::npos);
    Do("frames 90");
    Do("cancel");
    EXPECT_EQ(Map()["exitOpen"], false);
    EXPECT_EQ(platform::Time::timeScale(), 1);

    EXPECT_NE(Refused("map level 101").find("not open"), std::string::npos);
    EXPECT_NE(Refused("map button dance").find("no map button"), std::string::npos);
    EXPECT_NE(Refused("map scroll nan").find("finite"), std::string::npos);
}

TEST_F(MapTest, AFirstLevelIsPlayedFromTheMapAndLeadsBackToIt)
{
    Do("map open");
    Do("map level 0");
    Do("map play");
    EXPECT_EQ(State()["scene"], "Location_0");
    // The story's first words come before the first table.
    sim->FinishDialogs();
    EXPECT_EQ(State()["level"], 0);
    tool::Autoplay::Play(*sim);
    ASSERT_EQ(State()["results"]["open"], true);
    // The first building waits: Continue leads to the building screen, which leads to the map.
    Do("results continue");
    EXPECT_EQ(State()["buildings"]["shown"], true);
    Do("press buttonMap");
    Do("map open");
    const auto map = Map();
    EXPECT_EQ(State()["scene"], "Map");
    EXPECT_NE(Status(map, 0), "Avaliable");
    EXPECT_EQ(Status(map, 1), "Avaliable");
    EXPECT_EQ(map["player"], 1);
}

TEST_F(MapTest, TheAwardsButtonLeadsToTheAwardsAndOnToTheStatisticsPage)
{
    Do("map open");
    Do("press achievementsButton");
    EXPECT_EQ(State()["buttons"], (tool::Json{"backButton", "statisticsButton"}));
    Do("press statisticsButton");
    EXPECT_EQ(State()["buttons"], (tool::Json{"normalTab", "timedTab", "relaxedTab", "backButton"}));
    Do("press relaxedTab");
    Do("press backButton");
    EXPECT_EQ(State()["buttons"], (tool::Json{"backButton", "statisticsButton"}));
}

} // namespace
