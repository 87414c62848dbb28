/*
 * Translates message names to text and back by searching one table from the top, so both
 * directions agree.
 */
#include "ui/messages/TMessageName.h"

#include <array>
#include <utility>

namespace {
// Each name and each text should stand here once, since both searches stop at the first match and
// a repeated row would never be reached. The array takes its size from the rows, so adding one
// needs no count.
constexpr std::array kNames{
    std::pair{TMessageName::ExitGame, std::string_view("ExitGame")},
    std::pair{TMessageName::ExitToMap, std::string_view("ExitToMap")},
    std::pair{TMessageName::Replay, std::string_view("Replay")},
    std::pair{TMessageName::ExitToMenu, std::string_view("ExitToMenu")},
    std::pair{TMessageName::ProfilesCount, std::string_view("ProfilesCount")},
    std::pair{TMessageName::ProfileName, std::string_view("ProfileName")},
    std::pair{TMessageName::ProfileEmpty, std::string_view("ProfileEmpty")},
    std::pair{TMessageName::NoProfiles, std::string_view("NoProfiles")},
    std::pair{TMessageName::DeleteProfile, std::string_view("DeleteProfile")},
    std::pair{TMessageName::BadProfile, std::string_view("BadProfile")},
    std::pair{TMessageName::ProfileNotFound, std::string_view("ProfileNotFound")},
    std::pair{TMessageName::SpeedBonusNa, std::string_view("SpeedBonusNa")},
    std::pair{TMessageName::LocationComplete, std::string_view("LocationComplete")},
    std::pair{TMessageName::BuildAllBefore, std::string_view("BuildAllBefore")},
    std::pair{TMessageName::ExtrasCopied, std::string_view("ExtrasCopied")},
    std::pair{TMessageName::ExtrasCopiedBeside, std::string_view("ExtrasCopiedBeside")},
    std::pair{TMessageName::ExtrasCopyFailed, std::string_view("ExtrasCopyFailed")},
};
} // namespace

// A name without a row gives an empty view. The views point at string literals, so they stay valid
// for the whole run.
std::string_view MessageNameText(TMessageName iName)
{
    for (const auto& [name, text] : kNames)
        if (name == iName) return text;
    return {};
}

// The match is exact, including case: "Replay" gives TMessageName::Replay, while "replay" or an
// empty text gives nullopt.
std::optional<TMessageName> MessageNameFromText(std::string_view iText)
{
    for (const auto& [name, text] : kNames)
        if (text == iText) return name;
    return std::nullopt;
}
