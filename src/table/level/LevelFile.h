#pragma once

#include "table/level/s_levelData.h"

#include <cstdint>
#include <span>
#include <vector>

// A level file: the binary remoting stream whose root is one s_levelData.
class LevelFile {
public:
    // Throws platform::nrbf::FormatError with the offset or the member at fault.
    static s_levelData Read(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Write(const s_levelData& level);
};
