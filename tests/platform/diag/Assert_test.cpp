#include "platform/diag/Assert.h"

#include "platform/io/Log.h"

#include <gtest/gtest.h>

#include <string>

using platform::Log;
using platform::LogLevel;

namespace {

// Each test picks the mode it checks and leaves the suite's own setting behind.
class AssertTest : public ::testing::Test {
protected:
    void TearDown() override { platform::SetAssertsFatal(suiteSetting); }

    bool suiteSetting = platform::AssertsFatal();
};

int Sum(int a, int b)
{
    return a + b;
}

} // namespace

TEST_F(AssertTest, TestRunsAreFatal)
{
    // The test programs run with VELMORIA_ASSERTS=fatal; faults in library code must stop them.
    EXPECT_TRUE(platform::AssertsFatal());
}

TEST_F(AssertTest, FatalModeAbortsWithPlaceConditionAndMessage)
{
    platform::SetAssertsFatal(true);
    EXPECT_DEATH(VM_ASSERT(Sum(1, 1) == 3, "sums are off"),
                 "assertion failed: .*Assert_test\\.cpp:[0-9]+: Sum\\(1, 1\\) == 3: sums are off");
    // Even while a test captures the log, the line reaches standard error.
    EXPECT_DEATH(
        {
            Log::Capture capture;
            VM_ASSERT(false, std::string("built ") + "message");
        },
        "false: built message");
}

TEST_F(AssertTest, RequireAbortsInTheLoggingModeToo)
{
    platform::SetAssertsFatal(false);
    EXPECT_DEATH(VM_REQUIRE(Sum(2, 2) == 5, "no way on"), "Assert_test\\.cpp:[0-9]+: Sum\\(2, 2\\) == 5: no way on");
}

TEST_F(AssertTest, LoggingModeWritesOneErrorLineAndGoesOn)
{
    platform::SetAssertsFatal(false);
    Log::Capture capture;
    int evaluated = 0;
    VM_ASSERT(++evaluated == 2, "counted once");
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("assertion failed: ", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Assert_test.cpp:"));
    EXPECT_TRUE(capture.Contains("++evaluated == 2: counted once"));

    // A check that holds writes nothing and never builds its message.
    capture.Clear();
    int built = 0;
    VM_ASSERT(++evaluated == 2, (++built, "unused"));
    VM_REQUIRE(evaluated == 2, (++built, "unused"));
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(capture.Lines().empty());
}
