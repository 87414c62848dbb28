/*
 * Runs small command-line programs through Process and checks the exit status, the captured output
 * and the error given when a program cannot be started. The last test starts nothing and checks
 * only how a desktop target is turned into an argument.
 */
#include "platform/io/Process.h"

#include <gtest/gtest.h>

using platform::Process;

TEST(Process, ArgumentsReachTheProgramUntouched)
{
    // Nothing here may be read by a shell.
    const std::string tricky = "a b; $(rm -rf x) `id` 'q' \"d\" *";
    auto result = Process::Run({"printf", "%s|%s", tricky, "-n"}, true);
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(result->exitCode, 0);
    EXPECT_EQ(result->output, tricky + "|-n");
}

TEST(Process, ExitStatusAndFailuresToStart)
{
    // A program that starts and then exits with a nonzero status still gives a true result; the
    // status is in exitCode.
    auto failed = Process::Run({"false"}, false);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->exitCode, 1);

    auto missing = Process::Run({"velmoria-no-such-program"}, true);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("velmoria-no-such-program"), std::string::npos);
    EXPECT_FALSE(Process::Run({}, false));
    EXPECT_FALSE(Process::Start({"velmoria-no-such-program"}));
    EXPECT_TRUE(Process::Start({"true"}));
    EXPECT_FALSE(Process::OpenWithDesktop(""));
}

TEST(Process, DesktopTargetsAreNeverReadAsOptions)
{
    // A leading dash gets "./" in front, so "-x/OST" becomes "./-x/OST". A dash further in stays
    // as it is.
    struct Case {
        const char* target;
        const char* argument;
    } cases[] = {
        {"--help", "./--help"},
        {"-x/OST", "./-x/OST"},
        {"/home/p/Documents/Velmoria/OST", "/home/p/Documents/Velmoria/OST"},
        {"https://example.org/-page", "https://example.org/-page"},
        {"Wallpapers", "Wallpapers"},
    };
    for (const Case& c : cases) EXPECT_EQ(Process::DesktopArgument(c.target), c.argument) << c.target;
}
