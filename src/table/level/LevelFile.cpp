#include "table/level/LevelFile.h"

#include "platform/nrbf/Direct.h"
#include "table/level/LevelSchema.h"

s_levelData LevelFile::Read(std::span<const std::uint8_t> bytes)
{
    return platform::nrbf::DirectDecoder::Decode<s_levelData>(bytes);
}

std::vector<std::uint8_t> LevelFile::Write(const s_levelData& level)
{
    return platform::nrbf::DirectEncoder::Encode(level);
}
