/*
 * Checks that a file opened for exclusive use refuses a second holder, both within one process and
 * across processes, and that the lock goes away on closing or on the holder's death. Forked
 * children play the other process and report back by exit status or through a pipe.
 */
#include "platform/io/ExclusiveFile.h"

#include "TempFolder.h"
#include "platform/io/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::ExclusiveFile;
using platform::Process;

namespace {

// Runs body in a child process and returns its exit status.
template <class Body>
int InChild(Body body)
{
    pid_t child = fork();
    // _exit skips destructors and exit handlers, so the child cannot tidy up objects that belong
    // to the parent's test.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ExclusiveFile, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempFolder folder;
    const auto file = folder.path() / "data" / "foi.dan";
    auto first = ExclusiveFile::Open(file);
    ASSERT_TRUE(first) << first.ErrorMessage();
    EXPECT_TRUE(first->IsOpen());

    // The lock must belong to the open file, not to the process: a classic fcntl record lock would
    // let this second open through.
    auto second = ExclusiveFile::Open(file);
    ASSERT_FALSE(second);
    EXPECT_NE(second.ErrorMessage().find("in use"), std::string::npos);
    EXPECT_EQ(InChild([&] { return ExclusiveFile::Open(file) ? 0 : 3; }), 3) << "another process is refused";

    ExclusiveFile moved = std::move(*first);
    EXPECT_FALSE(ExclusiveFile::Open(file)) << "moving keeps the lock";
    moved.Close();
    EXPECT_TRUE(ExclusiveFile::Open(file));
}

TEST(ExclusiveFile, LockEndsWithItsProcessAndIsNotInherited)
{
    TempFolder folder;
    const auto file = folder.path() / "foi.dan";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        auto lock = ExclusiveFile::Open(file);
        bool held = lock.Ok();
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    bool held = false;
    // Blocks until the child has tried to take the lock, so the next check cannot run too early.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_TRUE(held);
    EXPECT_FALSE(ExclusiveFile::Open(file));
    kill(holder, SIGKILL);
    // Waiting ensures the killed process is gone, and its descriptors closed, before the file is
    // opened again.
    waitpid(holder, nullptr, 0);

    auto mine = ExclusiveFile::Open(file);
    ASSERT_TRUE(mine) << "a killed holder leaves no lock behind";
    // A program started while the lock is held must not keep it after we let go.
    ASSERT_TRUE(Process::Start({"sleep", "0.3"}));
    // If the sleeping program had inherited the descriptor, the lock would outlive this close.
    mine->Close();
    EXPECT_TRUE(ExclusiveFile::Open(file));
    close(ready[0]);
    close(ready[1]);
}
