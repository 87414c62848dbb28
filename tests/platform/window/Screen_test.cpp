#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

TEST(Screen, LocaleNamesGiveTheGamesLanguages)
{
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"ru", SystemLanguage::Russian},
        {"de_AT", SystemLanguage::German},
        {"DE-de", SystemLanguage::German},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"fr_FR", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"", SystemLanguage::Other},
        {"rus", SystemLanguage::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(Screen::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Screen, WithoutAWindowTheSettingsAreKeptAndReadBack)
{
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    Screen::SetResolution(1536, 864, false);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1536, 864}));
    EXPECT_FALSE(Screen::FullScreen());
    Screen::SetResolution(0, 0, true); // a bad size changes only the mode
    EXPECT_EQ(Screen::Width(), 1536);
    EXPECT_TRUE(Screen::FullScreen());
    Screen::SetCursorVisible(false);
    EXPECT_FALSE(Screen::CursorVisible());
    Screen::SetNeverSleep(true);
    EXPECT_TRUE(Screen::NeverSleep());
    // The screensaver is held off only while the game is also in front.
    EXPECT_TRUE(Screen::HoldsOffScreensaver());
    Screen::SetFocused(false);
    EXPECT_FALSE(Screen::HoldsOffScreensaver());
    Screen::SetFocused(true);
    Screen::ToggleFullScreen();
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_FALSE(Screen::HoldsOffScreensaver()) << "a window lets the screen sleep";
    // A drawing cap with no window is the offscreen size.
    Screen::CapDrawingSize({1920, 800});
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 800);
    EXPECT_EQ(Screen::GraphicsInterface(), "software");
    Screen::Reset();
    EXPECT_TRUE(Screen::CursorVisible());
}

TEST(Screen, OpeningAWindowWithoutADisplayFailsCleanly)
{
    // Tests run with the offscreen video driver: a window may open there; if it cannot,
    // the answer is null rather than a crash. The driver's EGL library is kept out: it
    // leaks when it is unloaded, which the sanitizer build would report.
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    auto window = Window::Open({"test", false, {320, 180}});
    if (window) {
        EXPECT_EQ(window->Size(), (Resolution{320, 180}));
        EXPECT_FALSE(window->IsFullScreen());
        EXPECT_GT(window->GetCanvas().Width(), 0);
        EXPECT_FALSE(window->GetCanvas().DriverName().empty());
    }
}
