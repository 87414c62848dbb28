#include "table/level/LevelFile.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"
#include "platform/nrbf/Writer.h"
#include "table/level/LevelSchema.h"

s_levelData LevelFile::Read(std::span<const std::uint8_t> bytes)
{
    return platform::nrbf::Decoder::Decode<s_levelData>(platform::nrbf::Read(bytes));
}

std::vector<std::uint8_t> LevelFile::Write(const s_levelData& level)
{
    return platform::nrbf::Write(platform::nrbf::Encoder::Encode(level));
}
