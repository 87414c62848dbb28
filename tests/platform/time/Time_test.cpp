/*
 * Checks how Time turns raw frame lengths into scaled and unscaled time. Its state is global, so
 * the fixture resets it on both sides of each test.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, ScaledTimeIsCappedAndFollowsTheScale)
{
    Time::BeginFrame(0.5); // a stall
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // The first frame counts only as the cap, 1/3 second, and the second as 0.1 * 0.5 = 0.05.
    EXPECT_NEAR(Time::time(), 1.0 / 3.0 + 0.05, 1e-6);
    // Neither cap nor scale applies here: 0.5 + 0.1 = 0.6.
    EXPECT_NEAR(Time::unscaledTime(), 0.6, 1e-9);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(TimeTest, ScaleZeroPausesScaledTimeOnly)
{
    Time::SetTimeScale(0);
    Time::BeginFrame(0.02);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
    Time::BeginFrame(-1); // a clock going backwards counts as no time
    EXPECT_EQ(Time::unscaledDeltaTime(), 0);
    Time::Reset();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
