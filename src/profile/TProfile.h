#pragma once

#include <string>
#include <utility>

// One entry of the profile list: the file a profile lives in and the player name it holds.
struct TProfile {
    TProfile(std::string iFile, std::string iName) : file(std::move(iFile)), name(std::move(iName)) {}

    std::string file;
    std::string name;

    bool operator==(const TProfile&) const = default;
};
