#pragma once

#include "platform/io/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct OggVorbis_File;

namespace platform {

// An open Ogg Vorbis file being decoded, for clips loaded whole and for streamed ones.
struct OggFile {
    static Result<OggFile> Open(const std::filesystem::path& path);

    OggFile() = default;
    OggFile(OggFile&&) = default;
    // Closes the file held before taking the other's.
    OggFile& operator=(OggFile&& other) noexcept;
    ~OggFile();

    // Decodes up to count interleaved 16-bit samples; 0 at the end, -1 (and the error) for
    // damaged data.
    long Read(std::int16_t* samples, size_t count, std::string& error);

    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
    int rate = 0;
};

} // namespace platform
