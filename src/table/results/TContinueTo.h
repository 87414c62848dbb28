#pragma once

// Where the results' Continue leads.
enum class TContinueTo {
    Building,
    Level,
    Map,
    Menu,
};

// The destination's name in the tools' reports: "building", "level", "map", "menu".
constexpr const char* ContinueToName(TContinueTo iWhere)
{
    switch (iWhere) {
    case TContinueTo::Building: return "building";
    case TContinueTo::Level: return "level";
    case TContinueTo::Map: return "map";
    case TContinueTo::Menu: return "menu";
    }
    return "level";
}
