/*
 * Starts other programs with posix_spawnp and collects their exit status and, on request, their
 * output. Run and Start both go through Spawn and WaitFor; Run waits in the calling thread, Start
 * leaves the waiting to a detached one. The desktop helpers build on these two: OpenWithDesktop
 * uses Start, while ShowFolder makes its two Run calls in a thread of its own. Each spawned child
 * is waited for once, which keeps it from staying a zombie.
 */
#include "platform/io/Process.h"

#include "platform/io/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program; it passes the game's environment on to the child.
extern char** environ;

namespace platform {

namespace {

std::string Describe(const std::vector<std::string>& argv)
{
    return argv.empty() ? std::string("(nothing)") : "'" + argv.front() + "'";
}

Error SystemError(const std::string& what, int code)
{
    return Error{what + ": " + std::strerror(code)};
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t actions;
};

// Spawns argv; stdin is /dev/null, stdout goes to outputFd when it is not -1.
Result<pid_t> Spawn(const std::vector<std::string>& argv, int outputFd)
{
    if (argv.empty() || argv.front().empty()) return Error{"no program to run"};
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // posix_spawnp wants pointers to non-const characters but does not write to them. They point
    // into argv, which outlives the call.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // The null pointer marks the end of the argument list.
    args.push_back(nullptr);

    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate on standard output does not inherit close-on-exec, so it stays open in the
    // child while the pipe's own descriptors close.
    if (outputFd != -1) posix_spawn_file_actions_adddup2(&files.actions, outputFd, STDOUT_FILENO);

    pid_t pid = 0;
    // Returns the error number itself rather than setting errno.
    int code = posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ);
    if (code != 0) return SystemError("cannot run " + Describe(argv), code);
    return pid;
}

// Gives the exit status, or 128 plus the signal number: a child killed by signal 9 yields 137. The
// result is -1 when waiting itself fails.
int WaitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

Result<Process::Outcome> Process::Run(const std::vector<std::string>& argv, bool captureOutput)
{
    Outcome outcome;
    if (!captureOutput) {
        Result<pid_t> pid = Spawn(argv, -1);
        if (!pid) return Error{pid.ErrorMessage()};
        outcome.exitCode = WaitFor(*pid);
        return outcome;
    }

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return SystemError("cannot make a pipe for " + Describe(argv), errno);
    Result<pid_t> pid = Spawn(argv, pipeFds[1]);
    // Our copy of the write end must go, or read() below would never see the end of the output.
    close(pipeFds[1]);
    if (!pid) {
        close(pipeFds[0]);
        return Error{pid.ErrorMessage()};
    }
    char buffer[4096];
    // Reads everything before waiting: a child with more output than the pipe holds would block in
    // write while we blocked in waitpid. The loop ends once every holder of the write end has
    // closed it, including programs the child started itself.
    for (;;) {
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) outcome.output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    outcome.exitCode = WaitFor(*pid);
    return outcome;
}

Result<void> Process::Start(const std::vector<std::string>& argv)
{
    Result<pid_t> pid = Spawn(argv, -1);
    if (!pid) return Error{pid.ErrorMessage()};
    // The exit status is dropped, so callers of Start learn only whether the program could be
    // started.
    std::thread([child = *pid] { WaitFor(child); }).detach();
    return {};
}

std::string Process::DesktopArgument(const std::string& target)
{
    if (!target.empty() && target.front() == '-') return "./" + target;
    return target;
}

Result<void> Process::OpenWithDesktop(const std::string& target)
{
    if (target.empty()) return Error{"nothing to open"};
    return Start({"xdg-open", DesktopArgument(target)});
}

std::string Process::FileUri(const std::string& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : path) {
        // char may be signed; without the cast a byte above 127 would be negative and index
        // outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                           byte == '/';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

// Success means only that the path is absolute and the thread was started; later failures go to
// the log.
Result<void> Process::ShowFolder(const std::string& folder)
{
    if (folder.empty() || folder.front() != '/') return Error{"not a folder to show: '" + folder + "'"};
    // The thread works on its own copy of the path, since the caller's string may be gone by then.
    std::thread([folder] {
        // dbus-send reads "array:string:" items split at commas; the address has none.
        auto asked = Run({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                          "--type=method_call", "/org/freedesktop/FileManager1",
                          "org.freedesktop.FileManager1.ShowFolders", "array:string:" + FileUri(folder), "string:"},
                         true);
        if (asked && asked->exitCode == 0) return;
        auto opened = Run({"xdg-open", DesktopArgument(folder)}, false);
        if (!opened) Log::Error("cannot show folder '" + folder + "': " + opened.ErrorMessage());
        else if (opened->exitCode != 0)
            Log::Error("cannot show folder '" + folder + "': xdg-open ended with " + std::to_string(opened->exitCode));
    }).detach();
    return {};
}

} // namespace platform
