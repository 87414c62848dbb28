/*
 * Pins down the shared state and helpers the screens rely on: the static flags, the easing curves,
 * the display mode with its pointer, and the drawing cap. The flags and screen settings are static
 * and outlive a test, so the tests reset them around their own changes. The curves belong to an
 * s_Common object and can be read from a plain local one without a scene, while the game's pointer
 * is an object and needs a live Runtime.
 */
#include "startup/s_Common.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Common, ClearFlagsFreesInputAndEndsTheTutorialStep)
{
    platform::Statics::ResetAll();
    s_Common::inputIsBlocked = true;
    s_Common::isTutorialNow = true;
    s_Common::isNewAwardNow = true;
    s_Common::ClearFlags();
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_FALSE(s_Common::isTutorialNow);
    // The award notice clears itself when it is done.
    EXPECT_TRUE(s_Common::isNewAwardNow);
}

// Each flag is first set to the opposite of its start value, so one that the reset missed would
// show; the two show flags start true and are therefore set false.
TEST(Common, ResetRestoresEveryFlagsStartValue)
{
    s_Common::inputIsBlocked = true;
    s_Common::isNewAwardNow = true;
    s_Common::lowQuality = true;
    s_Common::showDialogs = false;
    s_Common::showTutorials = false;
    s_Common::fixedCardsAlways = true;
    platform::Statics::ResetAll();
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_FALSE(s_Common::isNewAwardNow);
    EXPECT_FALSE(s_Common::lowQuality);
    EXPECT_TRUE(s_Common::showDialogs);
    EXPECT_TRUE(s_Common::showTutorials);
    EXPECT_FALSE(s_Common::fixedCardsAlways);
    EXPECT_EQ(s_Common::version, "1.6");
}

TEST(Common, PanelEasingStartsAndEndsFlat)
{
    const s_Common common;
    ASSERT_FALSE(common.curves.empty());
    const auto& ease = common.curves[0];
    EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
    // A straight line would also pass through 0, 0.5 and 1; lying below 0.1 here is what shows the
    // slow start.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}

// Curve 7 brings the results panel down: from 1 to 0, fast at first, settling without a bounce
// back up.
TEST(Common, TheDropCurveRunsFromOneDownToZeroAndSettles)
{
    const s_Common common;
    // Stops the test before indexing past the end, and covers curve 1 further down as well.
    ASSERT_GT(common.curves.size(), 7u);
    const auto& drop = common.curves[7];
    EXPECT_FLOAT_EQ(drop.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(drop.Evaluate(1), 0);
    EXPECT_LT(drop.Evaluate(0.25f), 0.5f) << "most of the way in the first quarter";
    // The samples leave room for a dip of less than 0.05 under zero but none above the starting 1.
    // Adding 0.01 repeatedly need not land exactly on 1, so the end value has its own check above.
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GT(drop.Evaluate(t), -0.05f) << t;
        EXPECT_LE(drop.Evaluate(t), 1) << t;
    }
    // Up and back down for the blinks and swells.
    EXPECT_FLOAT_EQ(common.curves[1].Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(common.curves[1].Evaluate(1), 0);
}

} // namespace

namespace {

// Without a window the screen keeps what it was asked for, so the sizes can be read back.
TEST(Common, ScreenModeAndPointerFollowTheSettings)
{
    platform::Screen::Reset();
    platform::Screen::SetOffscreenResolution({2560, 1440});
    // Has to come before the switch to a window, while the screen still has the desktop's size.
    s_Common::SaveDesktopResolution();

    s_Common::ChangeFullScreen(false);
    EXPECT_FALSE(platform::Screen::FullScreen());
    EXPECT_FALSE(platform::Screen::NeverSleep());
    // The window is four fifths of the desktop each way: 2560 * 0.8 = 2048 and 1440 * 0.8 = 1152.
    EXPECT_EQ(platform::Screen::Width(), 2048);
    EXPECT_EQ(platform::Screen::Height(), 1152);
    s_Common::ChangeFullScreen(true);
    EXPECT_TRUE(platform::Screen::FullScreen());
    EXPECT_TRUE(platform::Screen::NeverSleep());
    // The screen was 2048 wide just before, so full screen takes its size from the saved desktop
    // and not from the current window.
    EXPECT_EQ(platform::Screen::Width(), 2560);

    // The game's own pointer is the common object's, made when first asked for.
    platform::Runtime runtime;
    s_Common::ChangeCursor(true);
    EXPECT_FALSE(platform::Screen::CursorVisible()) << "the game draws its own";
    ASSERT_TRUE(s_Common::gameCursor);
    EXPECT_TRUE(s_Common::gameCursor->activeSelf());
    s_Common::ChangeCursor(false);
    EXPECT_TRUE(platform::Screen::CursorVisible());
    // Switching back hides the pointer object but keeps it, so gameCursor can still be followed
    // here.
    EXPECT_FALSE(s_Common::gameCursor->activeSelf());
    platform::Statics::ResetAll();
    platform::Screen::Reset();
}

} // namespace

namespace {

TEST(Common, TheDrawingCapFollowsTheOptionOnAWideScreen)
{
    // Needed at the start as well, since a failed ASSERT in an earlier test returns before that
    // test's own reset.
    platform::Screen::Reset();
    platform::Screen::SetOffscreenResolution({3440, 1440});
    s_Common::ApplyDrawingCap(true);
    // The width is capped at 1920 and the height keeps the shape: 1440 * 1920 / 3440 = 803.7,
    // rounded to 804.
    EXPECT_EQ(platform::Screen::DrawingCap(), (platform::Resolution{1920, 804}));
    s_Common::ApplyDrawingCap(false);
    // An empty resolution stands for no cap, so switching the option off must clear the earlier
    // one.
    EXPECT_EQ(platform::Screen::DrawingCap(), (platform::Resolution{}));
    platform::Screen::Reset();
}

} // namespace
