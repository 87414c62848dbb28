#pragma once

#include <optional>
#include <string_view>

// Every message the game can show, in the order of its templates.
enum class TMessageName {
    ExitGame,
    ExitToMap,
    Replay,
    ExitToMenu,
    ProfilesCount,
    ProfileName,
    ProfileEmpty,
    NoProfiles,
    DeleteProfile,
    BadProfile,
    ProfileNotFound,
    SpeedBonusNa,
    LocationComplete,
    BuildAllBefore,
    // The extras' copies out.
    ExtrasCopied,
    ExtrasCopiedBeside,
    ExtrasCopyFailed,
};

// The name as it is spelled above ("BuildAllBefore"); the simulation reports it so.
std::string_view MessageNameText(TMessageName iName);
std::optional<TMessageName> MessageNameFromText(std::string_view iText);
