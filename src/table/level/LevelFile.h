#pragma once

#include "platform/io/Result.h"
#include "table/level/s_levelData.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A level file: the binary remoting stream whose root is one s_levelData.
class LevelFile {
public:
    // Throws platform::nrbf::FormatError with the offset or the member at fault.
    static s_levelData Read(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Write(const s_levelData& level);

    // The resource name of a campaign level: "Locations/Location_<iLocation>/<iLevel>".
    static std::string ResourceName(int iLocation, int iLevel);
    // Decodes and checks (LevelLimits) a level file's bytes; the error is one line: why it
    // could not be decoded, or the value out of range.
    static platform::Result<s_levelData> Decode(std::span<const std::uint8_t> bytes);
    // Reads, decodes and checks the level resource; a missing file is an error too.
    static platform::Result<s_levelData> Load(std::string_view resourceName);
    // The same for a level file anywhere.
    static platform::Result<s_levelData> LoadFile(const std::filesystem::path& file);
};
