#include "SimFixture.h"

namespace {

using InGameMenuTest = SimTest;

TEST_F(InGameMenuTest, TheMenuButtonStopsTheClockAndItsButtonsAskOrLeadBack)
{
    Play(Table({At(0, 1.5f, 3), At(4, 1.5f, 9)}, {2, 4, 6}));
    EXPECT_EQ(State()["inGameMenu"], false);
    Refused("menu continue");
    Do("menu");
    tool::Json state = State();
    EXPECT_EQ(state["inGameMenu"], true);
    EXPECT_EQ(state["timeScale"], 0);

    for (const auto& [button, message] :
         {std::pair{"replay", "Replay"}, {"map", "ExitToMap"}, {"exit", "ExitToMenu"}}) {
        Do(std::string("menu ") + button);
        EXPECT_EQ(State()["message"], message) << button;
        // No: the question goes and the menu is the player's again.
        Do("message press 1");
        EXPECT_TRUE(State()["message"].is_null()) << button;
    }
    Do("menu continue");
    Do("frames 60");
    state = State();
    EXPECT_EQ(state["inGameMenu"], false);
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_NE(Refused("menu sideways").find("usage: menu"), std::string::npos);
}

} // namespace
