#include "SimFixture.h"

#include "profile/ProfileFile.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"

namespace {

class ResultsTest : public SimTest {
protected:
    // One card on the table that the target takes: a click clears the level and opens the results.
    void Clear(int level)
    {
        Do("level-file " + Write(Table({At(0, 1.5f, 3)}, {2, 4})).string() + " " + std::to_string(level));
        Do("click 0 0");
        Do("wait-idle");
        ASSERT_EQ(State()["results"]["open"], true) << level;
    }
};

TEST_F(ResultsTest, EachButtonLeadsWhereTheRouteSays)
{
    struct Case {
        int level;
        const char* button;
        const char* continueTo;
        bool mapShown;
        const char* screen;
        // Where the player is then: the stand-in's destination, or the level dealt (none on the map).
        tool::Json there;
    };
    // One profile through all of them: the first level waits for the first building; level 1 is
    // then the furthest open one, so Continue deals level 2; level 100 lies behind the front.
    // Replay and the next level read the campaign's own files.
    const Case cases[] = {
        {0, "continue", "building", false, "Location_0", 0}, {1, "continue", "level", true, "Location_0", 2},
        {100, "map", "map", true, "Map", nullptr},           {100, "continue", "map", true, "Map", nullptr},
        {1, "replay", "level", true, "Location_0", 1},
    };
    for (const auto& row : cases) {
        // No building in reach: only the very first level waits for one.
        s_Player::CurrentData()->mana = 0;
        Clear(row.level);
        const auto results = State()["results"];
        EXPECT_EQ(results["stars"], 3) << row.level;
        EXPECT_EQ(results["medal"], "results_medal_gold") << row.level;
        EXPECT_GT(results["cardBonus"].get<int>(), 0) << row.level;
        EXPECT_EQ(results["continueTo"], row.continueTo) << row.level << " " << row.button;
        EXPECT_EQ(results["mapShown"], row.mapShown) << row.level;
        EXPECT_EQ(results["replayEnabled"], true) << row.level;

        const auto music = State()["audio"]["music"];
        Do(std::string("results ") + row.button);
        const auto state = State();
        if (row.there.is_number()) {
            // A level rebuilt in place neither restarts nor fades its music.
            EXPECT_EQ(state["audio"]["music"]["track"], music["track"]) << row.button;
            EXPECT_GE(state["audio"]["music"]["volume"].get<float>(), music["volume"].get<float>()) << row.button;
        }
        EXPECT_EQ(state["screen"], row.screen) << row.level << " " << row.button;
        EXPECT_EQ(state[row.there.is_string() ? "destination" : "level"], row.there) << row.level << " " << row.button;
        // The building screen comes in over the ended level; a level dealt has no results open.
        if (std::string(row.continueTo) == "building") {
            EXPECT_EQ(state["buildings"]["shown"], true);
        } else if (row.there.is_number()) {
            EXPECT_EQ(state["results"]["open"], false) << row.level;
        }
    }
    // A hidden button cannot be pressed.
    Clear(0);
    EXPECT_NE(Refused("results map").find("not shown"), std::string::npos);
    EXPECT_NE(Refused("results").find("usage: results"), std::string::npos);
}

TEST_F(ResultsTest, AProfileFolderKeepsTheBookedLevel)
{
    const auto home = folder / "home";
    std::filesystem::create_directory(home);
    protocol.reset();
    sim.reset();
    sim = std::make_unique<tool::Simulation>(7, VELMORIA_SOURCE_ASSETS, home);
    protocol = std::make_unique<tool::SimProtocol>(*sim);
    // The new simulation started every static afresh.
    s_Common::fixedCardsAlways = true;
    Do("set tutorial off");

    Clear(100);
    const auto file = home / "Saves" / "profile.sav";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const SaveData booked = ProfileFile::Read(bytes);
    EXPECT_EQ(booked.data->at(0).levels->at(100), 4);
    EXPECT_EQ(booked.data->at(0).completed->at(100), true);

    // Saved and read back through the game's own storage.
    Do("set money 777");
    Do("profile save");
    Do("profile new");
    Do("profile load");
    EXPECT_EQ(s_Player::CurrentData()->money, 777);
    EXPECT_EQ(s_Player::CurrentData()->levels->at(100), 4);
    EXPECT_EQ(s_Player::saveData.fileName, file.string());
}

} // namespace
