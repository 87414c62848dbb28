/*
 * Hands profiles to the platform's direct decoder and encoder, with the stored layout coming from
 * the schemas included here.
 */
#include "profile/ProfileFile.h"

#include "platform/nrbf/Direct.h"
#include "profile/ProfileSchema.h"

SaveData ProfileFile::Read(std::span<const std::uint8_t> bytes)
{
    return platform::nrbf::DirectDecoder::Decode<SaveData>(bytes);
}

std::vector<std::uint8_t> ProfileFile::Write(const SaveData& profile)
{
    return platform::nrbf::DirectEncoder::Encode(profile);
}
