#pragma once

#include "platform/io/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// File operations of the game. Each failure comes back as an Error naming the path and the
// reason; nothing throws.
class Files {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Creates the folder and every missing folder above it; an existing folder is fine.
    static Result<void> CreateFolder(const std::filesystem::path& folder);
    static bool FolderExists(const std::filesystem::path& folder);
    static bool FileExists(const std::filesystem::path& file);

    // The regular files directly in the folder whose names match a shell-style pattern
    // ("*.sav", "track_?.ogg"), sorted by name. A missing folder is an error.
    static Result<std::vector<std::filesystem::path>> List(const std::filesystem::path& folder,
                                                           std::string_view pattern);

    static Result<Bytes> ReadBytes(const std::filesystem::path& file);
    static Result<std::string> ReadText(const std::filesystem::path& file);
    // A 64-bit FNV-1a hash of the content: tells contents apart, does not guard against tampering.
    static std::uint64_t Hash(std::span<const std::uint8_t> content);

    // Replaces the file as one step: the content goes to a temporary file in the same folder,
    // is flushed to disk, and is renamed over the old file, whose folder is then flushed too.
    // A crash at any moment leaves either the old or the new content. A successful write also
    // removes the temporaries of this file that writers killed half-way left behind.
    static Result<void> Write(const std::filesystem::path& file, std::span<const std::uint8_t> content);
    static Result<void> WriteText(const std::filesystem::path& file, std::string_view content);

    // Deletes a file; one that is already gone is fine.
    static Result<void> Delete(const std::filesystem::path& file);
};

} // namespace platform
