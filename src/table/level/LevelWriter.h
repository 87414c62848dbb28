#pragma once

#include "table/level/s_levelData.h"

class s_Level;
class s_LevelCard;

// Writes a laid-out level back into a level record: what the level tool saves. The game itself
// never writes level files.
class LevelWriter {
public:
    LevelWriter() = delete;

    // Groups and cards in hierarchy order. The spider, roots and mists are written as absent
    // until the table has them.
    static s_levelData LevelToData(const s_Level& iLevel);
    static void SaveCard(s_cardData& savCard, const s_LevelCard& iCard);
};
