/*
 * Starts the game as a child process and judges it by its exit code and by what it writes to
 * standard error. RunGame does the starting, the collecting and the time limit, and the tests
 * differ in the arguments and environment they pass it. They cover refused command lines, a good
 * level file, plain answers such as the help, a second copy started while the lock is held, and a
 * start with no display.
 */
#include "platform/io/ExclusiveFile.h"
#include "platform/io/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

using testing::HasSubstr;

struct Outcome {
    // It also stays -1 when the pipe or the start fails, or when a signal ended the game, so a
    // comparison with 0 or 2 fails in those cases too.
    int exitCode = -1; // -1 when it had to be killed
    std::string errors;
};

// Runs the game with these arguments and this environment (the test's own, less `unset`, plus
// `set`), collects standard error, and kills it if it has not ended within the time given.
Outcome RunGame(const std::vector<std::string>& args, const std::vector<std::string>& unset = {},
                const std::vector<std::string>& set = {}, std::chrono::seconds within = std::chrono::seconds(20))
{
    std::vector<std::string> argv{VELMORIA_GAME};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        // The name is matched together with its "=" at the start of the entry, so DISPLAY drops
        // "DISPLAY=:0" but keeps "WAYLAND_DISPLAY=...".
        for (const auto& name : unset) dropped = dropped || entry.rfind(name + "=", 0) == 0;
        if (!dropped) env.push_back(entry);
    }
    // Added without looking for an entry of the same name. A variable that may already be set has
    // to be named in `unset` too, or the game would receive it twice.
    env.insert(env.end(), set.begin(), set.end());
    // The pointers lead into the strings' own buffers, so the strings must stay alive and
    // unchanged until the game has been started. The null at the end is how posix_spawn finds the
    // end of either list.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    auto argvp = pointers(argv);
    auto envp = pointers(env);

    int pipeEnds[2];
    // With O_CLOEXEC both ends close by themselves when the game's program is loaded. The copy
    // that dup2 puts on standard error does not inherit the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn takes a path and does not search PATH. It reports failure through its return
    // value, not through errno.
    const int spawned = posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The end of the stream arrives once no write end is open, so keeping this one would leave the
    // loop below waiting until the deadline.
    close(pipeEnds[1]);
    Outcome outcome;
    if (spawned != 0) {
        close(pipeEnds[0]);
        return outcome;
    }

    // One deadline covers both the reading and the waiting below. The steady clock keeps it right
    // even if the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + within;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        // This also keeps a negative time away from poll, which would take it as a wait without
        // end.
        if (left.count() <= 0) break;
        pollfd readable{pipeEnds[0], POLLIN, 0};
        // Zero means the time ran out and a negative result is an error; either way the reading
        // stops and the wait below settles the outcome.
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break; // closed: the game has ended
        outcome.errors.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    for (;;) {
        // A closed standard error does not prove that the process has ended, so its exit is asked
        // for every 10 ms without blocking, until the deadline.
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends soon, and it collects the
            // process so that no zombie is left.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the game was still running after " << within.count() << " s and was killed";
            return outcome;
        }
        usleep(10'000);
    }
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

// Every refused command line exits 2 with one line on standard error saying why.
TEST(CommandLine, RefusedCommandLinesExit2WithTheReason)
{
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // A data folder with the texts and no level files.
    const auto noLevels = std::filesystem::temp_directory_path() / ("velmoria-no-levels-" + std::to_string(getpid()));
    // The process id in the folder's name keeps test processes running at the same time apart.
    std::filesystem::create_directories(noLevels / "Resources");
    std::filesystem::copy(std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "Resources" / "tData",
                          noLevels / "Resources" / "tData",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Each case needs at least one argument, because the checks below print args[0]. The reason is
    // a part of the message; the two that end in a line break also fix how the message ends.
    // Values just outside a range test its edges, such as level 280 where 279 is the last.
    const Case cases[] = {
        {{"--level", "280"}, "--level: Value 280 not in range 0 to 279"},
        {{"--level", "-1"}, "not in range 0 to 279"},
        {{"--level", "ten"}, "--level"},
        {{"--frames", "-1"}, "--frames: Value -1 not in range 0 to 2147483647"},
        {{"--headless"}, "--headless requires --frames"},
        {{"--windowed", "--fullscreen"}, "--windowed excludes --fullscreen"},
        {{"--data-dir", "/nonexistent/velmoria"}, "Directory does not exist"},
        {{"--sound"}, "The following argument was not expected: --sound"},
        {{"play"}, "The following argument was not expected: play"},
        {{"--level"}, "--level: 1 required"},
        {{"--level", "99999999999999999999"}, "not in range 0 to 279"},
        {{"--frames", "abc"}, "--frames: Value abc not in range"},
        {{"--frames", "99999999999"}, "--frames: Value 99999999999 not in range"},
        {{"--screenshot"}, "--screenshot: 1 required"},
        {{"--size", "0x0"}, "--size: expected WxH with sides 1 to 16384, got \"0x0\""},
        {{"--size", "99999x1"}, "--size: expected WxH"},
        {{"--size", "-1x-1"}, "--size: expected WxH"},
        {{"--size", "axb"}, "--size: expected WxH"},
        {{"--data-dir", VELMORIA_GAME}, "Directory is actually a file"},
        // A level of the campaign with no level file: said plainly, before any screen opens.
        {{"--data-dir", noLevels.string(), "--level", "10", "--headless", "--frames", "1"},
         "velmoria: level 10: no level file Locations/Location_0/10\n"},
        // A level file that is missing, a folder, or not a level stream.
        {{"--level-file", "/nonexistent/7.bytes", "--headless", "--frames", "1"},
         "velmoria: level file /nonexistent/7.bytes: cannot open"},
        {{"--level-file", VELMORIA_TEST_DATA_DIR, "--headless", "--frames", "1"}, "Is a directory"},
        {{"--level-file", VELMORIA_TEST_DATA_DIR "/CommandLine_test.cpp", "--headless", "--frames", "1"},
         "velmoria: level file "},
        {{"--level", "3", "--level-file", "/nonexistent/7.bytes"}, "--level excludes --level-file"},
        // A picture that cannot be written where the command line says.
        {{"--screenshot", "/nonexistent/velmoria/x.png", "--frames", "1"},
         "velmoria: screenshot /nonexistent/velmoria/x.png: cannot write"},
        // The screens opened for development.
        {{"--building", "7"}, "--building: Value 7 not in range 0 to 6"},
        {{"--building", "-1"}, "--building: Value -1 not in range 0 to 6"},
        {{"--building", "2", "--level", "1"}, "--level excludes --building"},
        {{"--main-menu", "--level", "3"}, "--level excludes --main-menu"},
        {{"--menu-panel", "nowhere", "--main-menu"}, "--menu-panel: nowhere not in"},
        {{"--menu-panel", "options"}, "--menu-panel requires --main-menu"},
        {{"--message", "Nothing"}, "--message: no message is named \"Nothing\""},
        {{"--shop", "2"}, "--shop: Value 2 not in range 0 to 1"},
        {{"--shop", "0", "--level", "1"}, "--shop requires --screenshot"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args[0] << ' ' << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.reason)) << c.args[0];
        EXPECT_EQ(run.errors.rfind("velmoria: ", 0), 0u) << run.errors;
        // The first line break has to be the last character, so a second line or a missing break
        // fails.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
    }
    std::error_code ec;
    // The form with an error code does not throw, so trouble in clearing up cannot fail the test.
    std::filesystem::remove_all(noLevels, ec);
    // A good level file plays.
    const Outcome played = RunGame({"--level-file", VELMORIA_SOURCE_ASSETS "/Resources/Locations/Location_0/3.bytes",
                                    "--headless", "--frames", "5"});
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    // Answers, with no display needed.
    for (const char* answer : {"--help", "--version"}) {
        // Takes away the variables that could lead to a display, so an answer that needed a window
        // would fail here.
        const Outcome run = RunGame({answer}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        EXPECT_EQ(run.exitCode, 0) << answer;
        EXPECT_EQ(run.errors, "") << answer;
    }
}

// The game started while another copy holds the lock says so and quits before anything opens;
// once the lock is free the next start runs.
TEST(CommandLine, SecondCopyQuitsAndTheNextStartRuns)
{
    // The game is started with the test's environment unchanged, and the test relies on both
    // arriving at the same data folder and so at the same lock file.
    const auto lock = platform::Paths::DataFolder() / "foi.dan";
    {
        auto held = platform::ExclusiveFile::Open(lock);
        // Without the lock in hand the start below would prove nothing, so the test stops here.
        ASSERT_TRUE(held) << held.ErrorMessage();
        const Outcome second = RunGame({"--windowed", "--frames", "30"});
        // Finding another copy running is a normal end, with 0 and not the 2 of a refused command
        // line.
        EXPECT_EQ(second.exitCode, 0) << second.errors;
        EXPECT_THAT(second.errors, HasSubstr("Velmoria. Force one application instance"));
        EXPECT_THAT(second.errors, testing::Not(HasSubstr("first frame shown")));
    }
    // The lock was held by an object of the block above and is let go where that block ends, so
    // this start finds it free.
    const Outcome next = RunGame({"--windowed", "--frames", "30"});
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_THAT(next.errors, testing::Not(HasSubstr("Force one application instance")));
    EXPECT_THAT(next.errors, HasSubstr("first frame shown"));
}

// With no display the game says so and ends, rather than drawing unseen on every core.
TEST(CommandLine, NoDisplayIsSaidAndExits2)
{
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // The first run names no video driver and the second asks for x11. SDL_VIDEODRIVER is also in
    // the list of dropped names, so the value set here is the one entry the game gets.
    for (const auto& driver : std::vector<std::vector<std::string>>{{}, {"SDL_VIDEODRIVER=x11"}}) {
        const Outcome run = RunGame({"--level", "0"}, noDisplay, driver);
        // These runs have no --frames limit. A game that went on playing would be killed after
        // RunGame's 20 seconds and give -1 here.
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr("display")) << run.errors;
    }
}

} // namespace
