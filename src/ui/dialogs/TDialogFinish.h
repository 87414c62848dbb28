#pragma once

// What follows a story dialogue.
enum class TDialogFinish {
    // A dialogue before a level: the level is dealt after it.
    Game = 0,
    // A dialogue after a building stage: the building screen comes back after it.
    StageComplete = 1,
};
