/*
 * Reads, replaces, lists and deletes files with POSIX calls and std::filesystem, passing failures
 * back as an Error built by the FileError helpers. Both readers share ReadWhole, and WriteText
 * hands its characters to Write as bytes. Write leaves the target alone until a complete temporary
 * lies beside it, then renames it into place and clears leftovers of dead processes. The one piece
 * of state that outlives a call is the counter in TemporaryBeside, atomic so that several threads
 * can write at once.
 */
#include "platform/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

Error FileError(const std::string& what, const fs::path& path, int code)
{
    return Error{what + " '" + path.string() + "': " + std::strerror(code)};
}

Error FileError(const std::string& what, const fs::path& path, const std::error_code& ec)
{
    return Error{what + " '" + path.string() + "': " + ec.message()};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() { Close(); }
    // A copy would close the same number twice, perhaps after the kernel had given it to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    void Reset(int value)
    {
        Close();
        fd = value;
    }
    // Returns the close error; a failed close may mean written data was lost.
    int Close()
    {
        int code = 0;
        if (fd >= 0 && close(fd) != 0) code = errno;
        // Given up even when close fails: Linux has freed the number by then, and a second close
        // could hit a file opened since.
        fd = -1;
        return code;
    }

private:
    int fd;
};

// Reads until read() returns 0, so the result is right even when the file grows or shrinks
// meanwhile. A read interrupted by a signal is tried again.
template <class Container>
Result<Container> ReadWhole(const fs::path& file)
{
    Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.Valid()) return FileError("cannot open", file, errno);
    struct stat info {};
    if (fstat(in.Get(), &info) != 0) return FileError("cannot read", file, errno);
    // Opening a folder read-only succeeds, so it has to be turned away here by its type.
    if (S_ISDIR(info.st_mode)) return FileError("cannot read", file, EISDIR);
    Container content;
    // The size is only a hint that saves reallocations; files under /proc, for example, report 0
    // and still have content.
    if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = read(in.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileError("cannot read", file, errno);
        }
        content.insert(content.end(), buffer, buffer + got);
    }
    return content;
}

// Returns 0 or the errno of the failed write. One write() may take only part of the data: if it
// takes 4 of 10 bytes, the pointer moves on by 4 and the next round offers the other 6.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t put = write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return 0;
}

// A temporary name beside the target that no other writer of this process or another uses.
fs::path TemporaryBeside(const fs::path& file)
{
    // For "a.sav" in process 4321 the names run "a.sav.4321.0.tmp", "a.sav.4321.1.tmp" and so on.
    // RemoveStaleTemporaries parses this form, so the two must change together.
    static std::atomic<unsigned> counter{0};
    return file.parent_path() /
           (file.filename().string() + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp");
}

// Removes the temporaries of `file` that writers killed half-way left behind: those whose
// process is gone. A live writer's temporary, this process's included, is never touched.
void RemoveStaleTemporaries(const fs::path& file)
{
    const std::string prefix = file.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::error_code ec;
    fs::directory_iterator entries(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
    if (ec) return;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The length test demands a non-empty middle and keeps prefix and suffix from sharing a
        // dot: for the file "a", the name "a.tmp" has 5 characters, not more than 2 + 4, and is
        // skipped.
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size() - suffix.size();
        // The middle is "<pid>.<counter>" (TemporaryBeside), all of it.
        pid_t writer = 0;
        unsigned counter = 0;
        const auto pid = std::from_chars(first, last, writer);
        if (pid.ec != std::errc() || pid.ptr == last || *pid.ptr != '.') continue;
        const auto count = std::from_chars(pid.ptr + 1, last, counter);
        // Zero and negative numbers must not reach kill(), which would take them for process
        // groups.
        if (count.ec != std::errc() || count.ptr != last || writer <= 0 || writer == getpid()) continue;
        // Signal 0 only asks whether the process exists. ESRCH alone proves it gone; EPERM means
        // it lives under another user, so its file stays.
        if (kill(writer, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

} // namespace

Result<void> Files::CreateFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return FileError("cannot create folder", folder, ec);
    // Catches a path that exists but is something other than a folder.
    if (!fs::is_directory(folder, ec)) return FileError("cannot create folder", folder, ENOTDIR);
    return {};
}

bool Files::FolderExists(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool Files::FileExists(const fs::path& file)
{
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

Result<std::vector<fs::path>> Files::List(const fs::path& folder, std::string_view pattern)
{
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec) return FileError("cannot list", folder, ec);
    const std::string glob(pattern);
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : entries) {
        // Follows links, so a link to a regular file is listed too, while folders are left out.
        if (!entry.is_regular_file(ec)) continue;
        // With no flags set, "*" also matches a leading dot, so "*.sav" finds ".old.sav".
        if (fnmatch(glob.c_str(), entry.path().filename().c_str(), 0) == 0) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::uint64_t Files::Hash(std::span<const std::uint8_t> content)
{
    // Empty content returns this starting value. The multiplication wraps modulo 2^64, which
    // unsigned arithmetic defines.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : content) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

Result<Files::Bytes> Files::ReadBytes(const fs::path& file)
{
    return ReadWhole<Bytes>(file);
}

Result<std::string> Files::ReadText(const fs::path& file)
{
    return ReadWhole<std::string>(file);
}

Result<void> Files::Write(const fs::path& file, std::span<const std::uint8_t> content)
{
    // A path such as "saves/" ends in an empty file name and can only mean a folder.
    if (file.filename().empty()) return FileError("cannot write", file, EISDIR);
    fs::path temporary;
    Descriptor out(-1);
    for (int attempt = 0; attempt < 100 && !out.Valid(); ++attempt) {
        temporary = TemporaryBeside(file);
        // O_EXCL makes a name that already exists fail with EEXIST instead of opening it; the next
        // attempt then gets a new counter value. Any other error ends the write at once.
        out.Reset(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!out.Valid() && errno != EEXIST) return FileError("cannot write", file, errno);
    }
    if (!out.Valid()) return FileError("cannot write", file, EEXIST);

    int code = WriteAll(out.Get(), content.data(), content.size());
    // Must come before the rename, or a power loss could leave the new name pointing at content
    // that never reached the disk.
    if (code == 0 && fsync(out.Get()) != 0) code = errno;
    // The file is closed in any case, but a close error counts only when nothing failed earlier,
    // so the first cause is the one reported.
    if (int closed = out.Close(); code == 0) code = closed;
    // rename() replaces the target atomically within one file system, which is why the temporary
    // lies in the same folder.
    if (code == 0 && rename(temporary.c_str(), file.c_str()) != 0) code = errno;
    if (code != 0) {
        unlink(temporary.c_str());
        return FileError("cannot write", file, code);
    }
    // The rename itself is durable only once the folder is flushed.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already in place here, so this error means only that the rename may not
    // survive a power loss. A folder that cannot be opened is passed over.
    if (dir.Valid() && fsync(dir.Get()) != 0) return FileError("cannot flush folder of", file, errno);
    RemoveStaleTemporaries(file);
    return {};
}

Result<void> Files::WriteText(const fs::path& file, std::string_view content)
{
    return Write(file, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

Result<void> Files::Delete(const fs::path& file)
{
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return FileError("cannot delete", file, errno);
    return {};
}

} // namespace platform
