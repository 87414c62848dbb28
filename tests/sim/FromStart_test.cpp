#include "sim/SimFixture.h"

#include "platform/input/Input.h"
#include "platform/input/TextEntry.h"

#include <gtest/gtest.h>

namespace {

using FromStartTest = SimTest;

// Start-up as a player runs it, then the main menu's own buttons by the names the state gives.
TEST_F(FromStartTest, StartReachesTheMainMenuAndItsButtonsArePressedByName)
{
    sim->FromStart();
    const auto menu = State();
    EXPECT_EQ(menu["scene"], "MainMenu");
    ASSERT_FALSE(menu["buttons"].empty());
    EXPECT_NE(std::find(menu["buttons"].begin(), menu["buttons"].end(), "buttonPlay"), menu["buttons"].end());
    // The studio logo's sting was heard on the way.
    EXPECT_NE(std::find(menu["audio"]["sfx"].begin(), menu["audio"]["sfx"].end(), "sfx_results_open"),
              menu["audio"]["sfx"].end());

    // A new player chooses how to play, and the map opens on its first level.
    Do("press buttonPlay");
    Do("press normalButton");
    EXPECT_EQ(State()["scene"], "Map");
    Do("map play");
    // The story comes before the first table.
    EXPECT_FALSE(State()["dialog"].is_null());
    sim->FinishDialogs();
    const auto played = State();
    EXPECT_EQ(played["scene"], "Location_0");
    EXPECT_EQ(played["level"], 0);
    EXPECT_NE(std::find(played["buttons"].begin(), played["buttons"].end(), "undoButton"), played["buttons"].end());

    EXPECT_EQ(Refused("press noSuchButton"), "no button 'noSuchButton' on the open screen");
}

// Keys and typed text reach the game as a keyboard's would.
TEST_F(FromStartTest, KeysAndTypedTextReachTheGame)
{
    platform::TextEntry entry;
    entry.ActivateInputField();
    Do("type Anna Maria");
    // What the focused field reads in the frame the text came in.
    entry.ProcessInput();
    EXPECT_EQ(entry.textUtf8(), "Anna Maria");
    Do("key Backspace");
    EXPECT_TRUE(platform::Input::GetKeyUp(platform::Key::Backspace));
    Do("key F11");
    EXPECT_TRUE(platform::Input::GetKeyUp(platform::Key::F11));
    EXPECT_EQ(Refused("key Hyper"), "no key named 'Hyper'");
    EXPECT_EQ(Refused("key"), "usage: key NAME");
    EXPECT_EQ(Refused("type"), "usage: type TEXT");
}

} // namespace
