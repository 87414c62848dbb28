#include "startup/StartupFixture.h"

#include "platform/anim/Animation.h"
#include "platform/audio/AudioDevice.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/window/Screen.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"
#include "startup/screens/Screens.h"
#include "startup/screens/StartUp.h"
#include "startup/screens/s_ChangeResolution.h"
#include "startup/screens/s_SplashScreen.h"
#include "ui/text/s_TextData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Start-up on the real frame loop with settings, profiles and logs in a folder of its own.
class StartFlowTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        platform::AudioDevice::KeepSilent();
        std::string pattern = (fs::temp_directory_path() / "velmoria-start-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder));
        platform::Settings::Reload();
        s_TextData::debugLanguage = "en";
    }
    void TearDown() override
    {
        platform::Paths::Reset();
        platform::Settings::Reload();
        platform::Screen::Reset();
        fs::remove_all(folder);
    }

    // The game's own start, on an offscreen canvas of the size it has.
    void Start()
    {
        StartUp::RunHooks({std::nullopt, true});
        StartUp::OpenFirstScreen(runtime);
        shown.push_back(runtime.activeSceneName());
    }

    fs::path folder;
};

TEST_F(StartFlowTest, PlayerGoesFromTheFirstScreenThroughTheSplashAndLoadingToTheMainMenu)
{
    Start();
    ASSERT_TRUE(RunUntil(std::string(Screens::kMainMenu)));
    EXPECT_EQ(shown, (std::vector<std::string>{std::string(StartUp::kFirstScreen), "ChangeResolution", "SplashScreen",
                                               "Loading", "MainMenu"}));
    // The common object with its fader lives through it all.
    EXPECT_NE(s_Common::instance, nullptr);
}

// A player who has reached the map once starts there: no splash, the loading screen, the map.
TEST_F(StartFlowTest, StartAtMapGoesStraightThroughTheLoadingScreenToTheMap)
{
    platform::Settings::SetInt("startatmap", 1);
    Start();
    ASSERT_TRUE(RunUntil(std::string(Screens::kMap)));
    EXPECT_EQ(shown,
              (std::vector<std::string>{std::string(StartUp::kFirstScreen), "ChangeResolution", "Loading", "Map"}));
}

// A screen wider than the design draws at 1920 wide, scaled up; the screen mode stays.
TEST_F(StartFlowTest, WideScreensDrawAtMost1920WideAndKeepTheirMode)
{
    const struct {
        platform::Resolution screen, drawn;
    } rows[] = {
        {{2560, 1440}, {1920, 1080}},
        {{3440, 1440}, {1920, 804}},
        {{1920, 1080}, {1920, 1080}},
        {{1280, 720}, {1280, 720}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(s_Common::CappedResolution(row.screen), row.drawn) << row.screen.width;
        platform::Screen::Reset();
        platform::Screen::SetOffscreenResolution(row.screen);
        const bool fullScreen = platform::Screen::FullScreen();
        Start();
        ASSERT_TRUE(RunUntil(std::string(s_SplashScreen::kScene)));
        EXPECT_EQ(platform::Screen::Width(), row.drawn.width) << row.screen.width;
        EXPECT_EQ(platform::Screen::Height(), row.drawn.height) << row.screen.width;
        EXPECT_EQ(platform::Screen::FullScreen(), fullScreen);
    }
}

// Low quality changes the widgets' looks only; start-up goes on whatever the drawing.
TEST(LowQuality, IsForWeakShaderLevelsAndOpenGlEs2Only)
{
    const struct {
        int shaderModel;
        const char* drawing;
        bool low;
    } rows[] = {
        {50, "opengl", false},   {50, "software", false}, {21, "opengl", false},
        {50, "opengles2", true}, {20, "opengl", true},    {0, "software", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(s_Common::IsLowQuality(row.shaderModel, row.drawing), row.low) << row.shaderModel << row.drawing;
}

class SplashTest : public StartFlowTest {
protected:
    // The splash on its own, its slots filled before it starts.
    s_SplashScreen& Open(bool withPublisherLogo)
    {
        StartUp::RunHooks({std::nullopt, true});
        Screens::Register(runtime);
        runtime.LoadScene(s_SplashScreen::kScene);
        auto* splash = runtime.activeScene().Find("SplashScreen")->GetComponent<s_SplashScreen>();
        if (withPublisherLogo) splash->logos[0] = platform::Sprite::FromImage("logo_0", platform::Image(64, 32));
        Frames(2);
        return *splash;
    }
    void Click()
    {
        backend.At(frame + 1, platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
        backend.At(frame + 2, platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
        Frames(2);
    }
    // Frames until the stage reads `stage`; false if it never does.
    template <class Logo>
    bool UntilStage(const Logo& logo, int stage)
    {
        for (int i = 0; i < 60 * 5 && logo.animStage != stage; ++i) Frames(1);
        return logo.animStage == stage;
    }
};

TEST_F(SplashTest, ClickOnTheStudioLogoDoesNothingAtFirstThenHurriesIt)
{
    s_SplashScreen& splash = Open(false);
    s_StudioLogo& studio = *splash.sStudio;
    EXPECT_TRUE(splash.studioObj->activeSelf());
    EXPECT_FALSE(splash.logoObj->activeSelf());
    ASSERT_EQ(studio.animStage, 1);
    Click();
    EXPECT_EQ(studio.animStage, 1);
    EXPECT_TRUE(studio.anim->IsPlaying(s_StudioLogo::kClip));
    ASSERT_TRUE(UntilStage(studio, 2));
    Click();
    EXPECT_TRUE(studio.anim->IsPlaying(s_StudioLogo::kMiddleClip));
    ASSERT_TRUE(UntilStage(studio, 3));
    Click();
    EXPECT_TRUE(studio.anim->IsPlaying(s_StudioLogo::kPreFinishClip));
    // In its last stage a click changes nothing; the end goes on to the menu.
    ASSERT_TRUE(UntilStage(studio, 4));
    Click();
    EXPECT_TRUE(studio.anim->IsPlaying(s_StudioLogo::kPreFinishClip));
    EXPECT_TRUE(RunUntil(std::string(Screens::kMainMenu)));
}

TEST_F(SplashTest, ClickOnAPublisherLogoJumpsOnByItsStageAndTheStudioLogoFollows)
{
    s_SplashScreen& splash = Open(true);
    s_Logo& logo = *splash.sLogo;
    EXPECT_EQ(splash.stage, 0);
    EXPECT_TRUE(splash.logoObj->activeSelf());
    ASSERT_EQ(logo.animStage, 1);
    Click();
    EXPECT_TRUE(logo.anim->IsPlaying(s_Logo::kMiddleClip));
    ASSERT_TRUE(UntilStage(logo, 2));
    Click();
    EXPECT_TRUE(logo.anim->IsPlaying(s_Logo::kFadeOutClip));
    ASSERT_TRUE(UntilStage(logo, 3));
    Click();
    // Past the last filled slot: the studio logo.
    EXPECT_EQ(logo.animStage, 0);
    EXPECT_FALSE(splash.logoObj->activeSelf());
    EXPECT_TRUE(splash.studioObj->activeSelf());
    EXPECT_EQ(splash.sStudio->animStage, 1);
}

// Logos come from the game's data folder; a file that is no picture is left out like a missing one.
TEST_F(SplashTest, LogoFilesAreReadFromTheDataFolderAndABrokenOneCountsAsMissing)
{
    const fs::path data = folder / "game";
    ASSERT_TRUE(platform::Files::CreateFolder(data / "Logos"));
    ASSERT_TRUE(platform::Image(40, 20).SavePng(data / "Logos" / "logo_0.png"));
    const std::string junk = "not a picture";
    ASSERT_TRUE(
        platform::Files::Write(data / "Logos" / "logo_1.png", std::vector<std::uint8_t>(junk.begin(), junk.end())));
    platform::Paths::SetGameDataFolder(data);
    platform::Log::Capture log;
    EXPECT_EQ(s_SplashScreen::LogoPath(2), data / "Logos" / "logo_2.png");
    const auto first = s_SplashScreen::LoadLogo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "logo_0");
    EXPECT_EQ(s_SplashScreen::LoadLogo(1), nullptr);
    EXPECT_TRUE(log.Contains("logo_1.png", platform::LogLevel::Warning));
    EXPECT_EQ(s_SplashScreen::LoadLogo(2), nullptr);
    platform::Paths::SetGameDataFolder({});
}

} // namespace
