#pragma once

#include "profile/SaveData.h"

#include <cstdint>
#include <span>
#include <vector>

// A profile file: the binary remoting stream whose root is one SaveData.
class ProfileFile {
public:
    // Throws platform::nrbf::FormatError with the offset or the member at fault.
    static SaveData Read(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Write(const SaveData& profile);
};
