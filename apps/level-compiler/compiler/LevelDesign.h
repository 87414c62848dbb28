#pragma once

#include "table/level/s_levelData.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

// A design that cannot be compiled; the message starts with "file:line:".
class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table card as the design gives it: the file record plus where it was written.
struct CardSpec {
    s_cardData card;
    int line = 0;
    // A card without its own z lies on every card written before it.
    bool zGiven = false;
    // A card without its own links is covered by what the geometry puts on it.
    bool linksGiven = false;
};

struct GroupSpec {
    int line = 0;
    std::vector<CardSpec> cards;
};

// The level-wide obstacles as the design gives them, with the lines that made them.
struct LevelWideSpec {
    TSavedSpider spider;
    TSavedRoots roots;
    TSavedMists mists;
    int spiderLine = 0;
    int rootsLine = 0;
    // One per mist, in order.
    std::vector<int> mistLines;
};

// A level as read from its design, before links and checks.
struct LevelDesign {
    std::string source;
    std::string name;
    int level = -1;
    int levelLine = 0;
    int cardsCount = -1;
    int cardsCountLine = 0;
    std::vector<std::int32_t> music{0, 0, 1};
    std::vector<TCardInfo> deckFixed;
    std::vector<GroupSpec> groups;
    LevelWideSpec levelWide;
};

} // namespace levels
