#include "startup/s_ForceOneInstance.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/scene/Statics.h"
#include "startup/s_Common.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The data folder in a fresh folder of the test's own.
class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        std::string pattern = (fs::temp_directory_path() / "velmoria-instance-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder));
    }
    void TearDown() override
    {
        s_ForceOneInstance::Release();
        platform::Paths::Reset();
        fs::remove_all(folder);
    }

    // A copy of the game started in another process: it waits for `go`, takes the guard and
    // says 'R' (runs) or 'Q' (quits) on `said`, then holds the lock until `hold` closes.
    static pid_t StartCopy(const int (&go)[2], const int (&said)[2], const int (&hold)[2])
    {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        // Only the test holds the writing ends, so closing them reaches every copy.
        close(go[1]);
        close(said[0]);
        close(hold[1]);
        // Each copy's two log lines stay out of the test's output.
        platform::Log::Capture quiet;
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(3);
        const char answer = s_ForceOneInstance::Lock() ? 'R' : 'Q';
        if (write(said[1], &answer, 1) != 1) _exit(3);
        while (read(hold[0], &byte, 1) > 0) {
        }
        _exit(0);
    }

    fs::path folder;
};

// Two copies started at the same moment, again and again: exactly one runs each time.
TEST_F(InstanceTest, TwoCopiesStartedTogetherNeverBothRun)
{
    // VELMORIA_SOAK_INSTANCE_ROUNDS sets the rounds (scripts/soak runs 1,000).
    const char* soak = std::getenv("VELMORIA_SOAK_INSTANCE_ROUNDS");
    const int rounds = soak ? std::atoi(soak) : 200;
    for (int round = 0; round < rounds; ++round) {
        int go[2], said[2], hold[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(said), 0);
        ASSERT_EQ(pipe(hold), 0);
        const pid_t first = StartCopy(go, said, hold);
        const pid_t second = StartCopy(go, said, hold);
        close(go[0]);
        close(said[1]);
        close(hold[0]);
        // Both wake on the same write.
        ASSERT_EQ(write(go[1], "gg", 2), 2);
        char answers[2] = {};
        ASSERT_EQ(read(said[0], &answers[0], 1), 1);
        ASSERT_EQ(read(said[0], &answers[1], 1), 1);
        const int running = (answers[0] == 'R') + (answers[1] == 'R');
        EXPECT_EQ(running, 1) << "round " << round;
        close(hold[1]);
        close(go[1]);
        close(said[0]);
        for (const pid_t pid : {first, second}) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        if (running != 1) break;
    }
}

// A copy that crashed holding the lock leaves nothing behind that stops the next start.
TEST_F(InstanceTest, CrashedCopyNeverBlocksTheNextStart)
{
    const pid_t crashed = fork();
    if (crashed == 0) {
        if (!s_ForceOneInstance::Lock()) _exit(3);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(crashed, &status, 0), crashed);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(fs::exists(s_ForceOneInstance::LockPath()));
    EXPECT_TRUE(s_ForceOneInstance::Lock());
    EXPECT_TRUE(s_ForceOneInstance::Held());
}

// The second copy says why it quits; with the guard switched off it only says so.
TEST_F(InstanceTest, SecondCopyLogsAndQuitsUnlessTheGuardIsOff)
{
    ASSERT_TRUE(s_ForceOneInstance::Lock());
    for (const bool force : {true, false}) {
        const pid_t child = fork();
        if (child == 0) {
            s_ForceOneInstance::Release();
            s_Common::forceOneInstance = force;
            platform::Log::Capture log;
            const bool runs = s_ForceOneInstance::Lock();
            const bool said = log.Contains(s_ForceOneInstance::kQuitMessage);
            _exit(runs == !force && said == force && log.Contains("held by another") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "forceOneInstance " << force;
    }
}

// Where no lock file can be made at all, the game logs it and runs unguarded.
TEST_F(InstanceTest, UnwritablePlaceLogsAndRuns)
{
    auto roots = platform::Paths::RootsUnder(folder);
    roots.data = "/proc/velmoria-no-such-place";
    platform::Paths::SetRoots(roots);
    platform::Log::Capture log;
    EXPECT_TRUE(s_ForceOneInstance::Lock());
    EXPECT_FALSE(s_ForceOneInstance::Held());
    EXPECT_TRUE(log.Contains("single-instance guard is off", platform::LogLevel::Warning));
}

} // namespace
