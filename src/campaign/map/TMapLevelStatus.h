#pragma once

// How far the player has come with one level of the map.
enum class TMapLevelStatus {
    // Beyond the furthest open level: the button is hidden.
    NotAvaliable = 0,
    // The furthest open level, not yet passed.
    Avaliable = 1,
    // Passed, with some of its mana never collected.
    Solved = 2,
    // Passed with all its mana collected.
    Completed = 3,
};

// The status's name in the tools' reports: "NotAvaliable", "Avaliable", "Solved", "Completed".
constexpr const char* MapLevelStatusName(TMapLevelStatus iStatus)
{
    switch (iStatus) {
    case TMapLevelStatus::NotAvaliable: return "NotAvaliable";
    case TMapLevelStatus::Avaliable: return "Avaliable";
    case TMapLevelStatus::Solved: return "Solved";
    case TMapLevelStatus::Completed: return "Completed";
    }
    return "NotAvaliable";
}
