#pragma once

// What a message's first button does; the second one, and the cancel key, only close it.
enum class TMessageOperation {
    Close,
    ExitGame,
    ExitToMap,
    Replay,
    ExitToMenu,
    DeleteProfile,
    BadProfile,
    LocationComplete
};
