/*
 * Checks that ResetAll calls the registered functions in the order of their registration.
 */
#include "platform/scene/Statics.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(StaticsTest, ResetAllRunsEveryRegisteredResetInOrder)
{
    // Static, so lambdas without captures can use them and they stay valid for as long as the
    // functions are registered.
    static std::vector<std::string> calls;
    static int flag = 5;
    Statics::Register([] { calls.push_back("first"); });
    Statics::Register([] {
        calls.push_back("second");
        flag = 0;
    });
    Statics::ResetAll();
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "second"));
    EXPECT_EQ(flag, 0);
}

} // namespace
