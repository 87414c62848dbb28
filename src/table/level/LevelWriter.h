#pragma once

#include "table/level/s_levelData.h"

class s_Level;
class s_LevelCard;
class s_Mists;
class s_Roots;
class s_Spider;

// Writes a laid-out level back into a level record: what the level tool saves. The game itself
// never writes level files.
class LevelWriter {
public:
    LevelWriter() = delete;

    // Groups and cards in hierarchy order, and the spider, roots and mists given; each of them
    // that is null is written switched off.
    static s_levelData LevelToData(const s_Level& iLevel, const s_Spider* iSpider, const s_Roots* iRoots,
                                   const s_Mists* iMists);
    // The level with the spider, roots and mists that are on the table now.
    static s_levelData LevelToData(const s_Level& iLevel);
    static void SaveCard(s_cardData& savCard, const s_LevelCard& iCard);
};
