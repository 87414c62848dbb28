/*
 * Stops time when the window loses focus in the timed difficulty, and restores it when focus
 * returns or the component is disabled. The paused flag marks a stop made here; without it Resume
 * leaves the time scale alone.
 */
#include "table/game/s_FocusPause.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"

using platform::Input;
using platform::Time;

namespace {
constexpr int kTimedDifficulty = 1;
}

void s_FocusPause::Awake()
{
    // A change of focus arrives as input, and input runs a frame.
    KeepAwake(false);
}

void s_FocusPause::Update()
{
    if (!Input::focusChanged()) return;
    if (Input::focused()) {
        Resume();
    } else if (!paused && s_Player::saveData.difficulty == kTimedDifficulty) {
        // Saved rather than taken as 1, so a table already stopped at 0 is still stopped when
        // focus returns.
        scaleBefore = Time::timeScale();
        Time::SetTimeScale(0);
        paused = true;
    }
}

void s_FocusPause::OnDisable()
{
    // Once disabled, Update no longer runs to restore the scale, and time would stay at 0.
    Resume();
}

void s_FocusPause::Resume()
{
    if (!paused) return;
    Time::SetTimeScale(scaleBefore);
    paused = false;
}
