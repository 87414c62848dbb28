#include "SimFixture.h"

namespace {

// The story dialogue of a location's first level, as the simulation's player meets it.
TEST_F(SimTest, AFirstLevelIsDealtOnceItsDialogueHasBeenClickedThrough)
{
    EXPECT_NE(Refused("message press 0").find("no message is open"), std::string::npos);
    EXPECT_NE(Refused("dialog next").find("no story dialogue is shown"), std::string::npos);
    EXPECT_NE(Refused("message press 2").find("usage: message press 0|1"), std::string::npos);

    Do("level 0 0");
    auto state = State();
    ASSERT_FALSE(state["dialog"].is_null()) << state.dump();
    EXPECT_EQ(state["dialog"]["index"], 0);
    EXPECT_EQ(state["dialog"]["panels"], 4);
    EXPECT_EQ(state["dialog"]["finish"], "game");
    EXPECT_TRUE(state["message"].is_null());
    EXPECT_TRUE(state["table"].empty());

    for (int stage = 0; stage < 4; ++stage) {
        EXPECT_EQ(State()["dialog"]["stage"], stage);
        Do("dialog next");
    }
    state = State();
    EXPECT_TRUE(state["dialog"].is_null());
    EXPECT_EQ(state["level"], 0);
    EXPECT_FALSE(state["table"].empty());

    // Hand-laid tables, played as any level, have no story before them.
    Do("level-file " + Write(Table({At(0, 0, 9)}, {8})).string() + " 80");
    EXPECT_TRUE(State()["dialog"].is_null());
}

} // namespace
