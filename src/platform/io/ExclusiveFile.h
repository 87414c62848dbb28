#pragma once

#include "platform/io/Result.h"

#include <filesystem>
#include <optional>

namespace platform {

// A file held open for exclusive use while the object lives: the single-instance guard.
// The lock is an advisory flock on the open file, so it goes away with the process however
// the process ends, and a second opener (in this process or another) is refused.
class ExclusiveFile {
public:
    // Creates the file (and its folder) when missing, opens it for reading and writing and
    // locks it. Fails when someone else holds it.
    static Result<ExclusiveFile> Open(const std::filesystem::path& file);
    // The same, telling a lock held by another opener (nothing) from a file that cannot be
    // made or opened at all (the error).
    static Result<std::optional<ExclusiveFile>> Lock(const std::filesystem::path& file);

    ExclusiveFile(ExclusiveFile&& other) noexcept;
    ExclusiveFile& operator=(ExclusiveFile&& other) noexcept;
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;
    ~ExclusiveFile();

    bool IsOpen() const { return fd >= 0; }
    // Releases the lock and closes the file.
    void Close();

private:
    explicit ExclusiveFile(int descriptor) : fd(descriptor) {}
    int fd = -1;
};

} // namespace platform
