#pragma once

#include "level-compiler/compiler/LevelDesign.h"
#include "table/level/s_levelData.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace levels {

// Turns level designs into level files: numbers the cards' drawing order, links each card to
// the cards lying on it, and refuses a layout the table cannot show.
class LevelCompiler {
public:
    // Cards overlap when they share more than this, in world units, across every direction.
    static constexpr float kOverlapDepth = 0.02f;

    // Throws DesignError naming the design's source and the line of the card at fault.
    static s_levelData Compile(const LevelDesign& design);
    // Reads and compiles one design file.
    static s_levelData CompileFile(const std::filesystem::path& design);

    // Where a campaign level's file lies below the Resources folder.
    static std::filesystem::path ResourcePath(int level);

    // Compiles every design, then writes their level files below `resources`; nothing is
    // written unless all compiled and no two claim the same level. Returns the files written.
    static std::vector<std::filesystem::path> WriteAll(const std::vector<std::filesystem::path>& designs,
                                                       const std::filesystem::path& resources);
    // The level files below `resources` that are missing or differ from a fresh compile.
    static std::vector<std::filesystem::path> Stale(const std::vector<std::filesystem::path>& designs,
                                                    const std::filesystem::path& resources);
};

} // namespace levels
