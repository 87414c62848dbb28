/*
 * Holds an exclusive flock on a file for as long as the object owns its descriptor. Lock does the
 * work and separates three outcomes: an owner, an empty optional when the lock is already held,
 * and an error. Open turns the empty case into an error as well. Moving hands the descriptor on,
 * and closing it releases the lock but leaves the file in place.
 */
#include "platform/io/ExclusiveFile.h"

#include "platform/io/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

Result<ExclusiveFile> ExclusiveFile::Open(const std::filesystem::path& file)
{
    auto locked = Lock(file);
    if (!locked) return Error{locked.ErrorMessage()};
    if (!*locked) return Error{"'" + file.string() + "' is in use by another instance"};
    return std::move(**locked);
}

Result<std::optional<ExclusiveFile>> ExclusiveFile::Lock(const std::filesystem::path& file)
{
    if (Result<void> folder = Files::CreateFolder(file.parent_path()); !folder) return Error{folder.ErrorMessage()};
    // Close-on-exec: a program the game starts (a file browser) must not inherit the lock.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only place can still hold a lock on a file that is already there.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Error{"cannot open '" + file.string() + "': " + std::strerror(errno)};
    int result;
    do {
        // Does not wait for the holder; only an interrupted call is tried again.
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, since close may overwrite errno.
        int code = errno;
        close(fd);
        if (code == EWOULDBLOCK) return std::optional<ExclusiveFile>();
        return Error{"cannot lock '" + file.string() + "': " + std::strerror(code)};
    }
    return std::optional<ExclusiveFile>(ExclusiveFile(fd));
}

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept : fd(std::exchange(other.fd, -1))
{
}

ExclusiveFile& ExclusiveFile::operator=(ExclusiveFile&& other) noexcept
{
    if (this != &other) {
        // Releases the lock held so far before taking over the other one, which would otherwise
        // leak its descriptor.
        Close();
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

ExclusiveFile::~ExclusiveFile()
{
    Close();
}

void ExclusiveFile::Close()
{
    if (fd >= 0) close(fd);
    fd = -1;
}

} // namespace platform
