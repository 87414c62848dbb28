/*
 * Converts between level records and their binary form, and finds and reads level files. Load
 * turns a resource name into a path for LoadFile, which reads the bytes for Decode, and Decode
 * adds the limits check to Read. Along that chain a failure comes back as an error result, while
 * Read called directly lets the decoder's exceptions through and checks no limits.
 */
#include "table/level/LevelFile.h"

#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/nrbf/Direct.h"
#include "table/level/LevelLimits.h"
#include "table/level/LevelSchema.h"

#include <exception>

s_levelData LevelFile::Read(std::span<const std::uint8_t> bytes)
{
    return platform::nrbf::DirectDecoder::Decode<s_levelData>(bytes);
}

std::vector<std::uint8_t> LevelFile::Write(const s_levelData& level)
{
    // Encodes the record as given; LevelLimits is not consulted on the way out.
    return platform::nrbf::DirectEncoder::Encode(level);
}

std::string LevelFile::ResourceName(int iLocation, int iLevel)
{
    // Location 3, level 12 gives "Locations/Location_3/12".
    return "Locations/Location_" + std::to_string(iLocation) + "/" + std::to_string(iLevel);
}

platform::Result<s_levelData> LevelFile::Decode(std::span<const std::uint8_t> bytes)
{
    try {
        s_levelData level = Read(bytes);
        // The check runs only on a fully decoded record, so a malformed stream is reported before
        // any value out of range.
        if (auto valid = LevelLimits::Check(level); !valid) return platform::Error{valid.ErrorMessage()};
        return level;
    } catch (const std::exception& error) {
        // Catches whatever derives from std::exception, so a failed allocation while decoding also
        // becomes an error result.
        return platform::Error{error.what()};
    }
}

platform::Result<s_levelData> LevelFile::Load(std::string_view resourceName)
{
    const auto file = platform::Resources::Find(resourceName);
    if (!file) return platform::Error{"no level file " + std::string(resourceName)};
    return LoadFile(*file);
}

platform::Result<s_levelData> LevelFile::LoadFile(const std::filesystem::path& file)
{
    const auto bytes = platform::Files::ReadBytes(file);
    if (!bytes) return platform::Error{bytes.ErrorMessage()};
    return Decode(*bytes);
}
