#pragma once

#include <functional>

// What the menus may ask of a level on the screen. The menus sit below the table and cannot
// reach it, so the table fills these in when it builds its screen; an empty hook means no
// level is shown and the request is skipped.
class TableHooks {
public:
    TableHooks() = delete;

    // The cards on the table redraw their backs (the profile's backKind changed).
    static inline std::function<void()> redrawBacks;
    // The cards on the table redraw their corner marks and pips (a readability setting changed).
    static inline std::function<void()> redrawMarks;
    // The in-game menu opened (true) or closed (false): the table stops or resumes what runs
    // outside the game clock (its pointer light).
    static inline std::function<void(bool)> paused;
    // The level's state that outlives it (the wild-card row) goes into the profile.
    static inline std::function<void()> keepLevelState;
    // The level starts again on a fresh game screen.
    static inline std::function<void()> replay;

    static void RedrawBacks();
    static void RedrawMarks();
    static void Paused(bool iPaused);
    static void KeepLevelState();
    static void Replay();
};
