#include "table/TableFixture.h"

#include "platform/time/Time.h"

namespace {

using platform::InputEvent;

// The timed difficulty stands still while the window is in the background; the others go on.
TEST_F(TableTest, TheTimedDifficultyPausesWhileTheWindowHasNoFocus)
{
    for (const int difficulty : {1, 0}) {
        SCOPED_TRACE(difficulty);
        s_Player::saveData.difficulty = difficulty;
        platform::Time::SetTimeScale(1);
        if (difficulty == 1) Play(Level(12, {Pile(2, 0)}));
        At({0, 3}, InputEvent::FocusChanged(false));
        EXPECT_EQ(platform::Time::timeScale(), difficulty == 1 ? 0 : 1);
        Frames(5);
        At({0, 3}, InputEvent::FocusChanged(true));
        EXPECT_EQ(platform::Time::timeScale(), 1);
    }
}

} // namespace
