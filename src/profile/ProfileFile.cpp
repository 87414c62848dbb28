#include "profile/ProfileFile.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"
#include "platform/nrbf/Writer.h"
#include "profile/ProfileSchema.h"

SaveData ProfileFile::Read(std::span<const std::uint8_t> bytes)
{
    return platform::nrbf::Decoder::Decode<SaveData>(platform::nrbf::Read(bytes));
}

std::vector<std::uint8_t> ProfileFile::Write(const SaveData& profile)
{
    return platform::nrbf::Write(platform::nrbf::Encoder::Encode(profile));
}
