#include "startup/StartupFixture.h"

#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "startup/s_Loading.h"
#include "ui/text/s_TextData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

class FadeTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        for (const char* name : {"Here", "There"})
            runtime.RegisterScene(name, [](platform::Scene&) { platform::GameObject::Create("Thing"); });
        runtime.LoadScene("Here");
        Frames(1);
    }
    s_Fade& Fader() { return *s_Common::Ensure().sFade; }
};

// A change of screen from a paused game: the cover fades on the real clock, the next screen
// comes, and it runs at normal speed.
TEST_F(FadeTest, FadeWhileTimeIsStoppedCompletesAndTheNextScreenRunsAtNormalSpeed)
{
    platform::Time::SetTimeScale(0);
    s_Fade::ChangeScene("There", s_Const::fadeMiddle, true);
    EXPECT_TRUE(s_Common::inputIsBlocked);
    EXPECT_EQ(s_Fade::newScene, "There");
    // Half a second at 2 a second: the cover is up to about half way after a quarter.
    Frames(15);
    EXPECT_EQ(runtime.activeSceneName(), "Here");
    EXPECT_NEAR(Fader().CoverAlpha(), 0.5f, 0.05f);
    Frames(17);
    EXPECT_EQ(runtime.activeSceneName(), "There");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    EXPECT_TRUE(s_Fade::newScene.empty());
    // Without a loading screen the change is at once, and it clears the input flags.
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_FLOAT_EQ(Fader().CoverAlpha(), 0);
    // The common object and its fader came along.
    EXPECT_NE(s_Common::instance, nullptr);
}

TEST_F(FadeTest, FadeInUncoversAtItsSpeedAndHidesTheCover)
{
    s_Fade::FadeIn(s_Const::fadeSlow);
    Frames(1);
    EXPECT_GT(Fader().CoverAlpha(), 0.9f);
    // Two thirds of a second.
    Frames(38);
    EXPECT_TRUE(Fader().IsFading());
    Frames(3);
    EXPECT_FALSE(Fader().IsFading());
    EXPECT_FALSE(Fader().fadeRend->gameObject().activeSelf());
}

// A fade-out with no screen after it keeps input blocked until a fade-in gives it back.
TEST_F(FadeTest, BlockingFadeOutHoldsInputUntilTheScreenIsUncovered)
{
    s_Fade::FadeOut(s_Const::fadeMiddle, true);
    Frames(40);
    EXPECT_EQ(runtime.activeSceneName(), "Here");
    EXPECT_TRUE(s_Common::inputIsBlocked);
    s_Fade::FadeIn(s_Const::fadeMiddle);
    Frames(40);
    EXPECT_FALSE(s_Common::inputIsBlocked);
}

// A second common object, as a screen might bring, goes; the first keeps its fader.
TEST_F(FadeTest, OnlyOneCommonObjectLives)
{
    s_Common& first = s_Common::Ensure();
    platform::GameObject::Create("Other")->AddComponent<s_Common>();
    Frames(1);
    EXPECT_EQ(s_Common::instance, &first);
    EXPECT_EQ(&s_Common::Ensure(), &first);
}

class LoadingTest : public FadeTest {
protected:
    void SetUp() override
    {
        FadeTest::SetUp();
        s_TextData::debugLanguage = "en";
        runtime.RegisterScene(std::string(s_Loading::kScene), [](platform::Scene&) { s_Loading::Build(); });
    }
};

// Through the loading screen: it fades in, loads in the background with the percentage and bar
// within their bounds, and the new screen comes up out of the dark.
TEST_F(LoadingTest, ChangeGoesThroughTheLoadingScreenWithThePercentageInItsBounds)
{
    s_Fade::ChangeScene("There", s_Const::fadeMiddle, true);
    ASSERT_TRUE(RunUntil(std::string(s_Loading::kScene), 40));
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_EQ(s_Loading::newScene, "There");
    Frames(1);
    s_Loading* loading = runtime.activeScene().Find("Loading")->GetComponent<s_Loading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->versionTxt->text(), s_TextData::version + " 1.6");
    EXPECT_TRUE(loading->enLogo_ce->activeSelf());
    EXPECT_FALSE(loading->ruLogo_ce->activeSelf());
    float bar = 0;
    for (int i = 0; i < 60 && runtime.activeSceneName() == s_Loading::kScene; ++i) {
        if (loading->LoadStarted() && !loading->progressTxt->text().empty()) {
            const int percent = std::stoi(loading->progressTxt->text());
            EXPECT_GE(percent, 11);
            EXPECT_LE(percent, 100);
            EXPECT_GE(loading->ProgressCounter(), bar);
            EXPECT_LE(loading->ProgressCounter(), 1);
            bar = loading->ProgressCounter();
        }
        Frames(1);
    }
    EXPECT_EQ(runtime.activeSceneName(), "There");
    EXPECT_TRUE(s_Loading::newScene.empty());
    EXPECT_GT(Fader().CoverAlpha(), 0.9f);
    Frames(32);
    EXPECT_FLOAT_EQ(Fader().CoverAlpha(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Here", "Loading", "There"}));
}

TEST(LoadingPercentage, IsTheWholePartPlusElevenWithinZeroToHundred)
{
    const struct {
        float progress;
        int shown;
    } rows[] = {{0, 11}, {0.25f, 36}, {0.5f, 61}, {0.889f, 99}, {0.9f, 100}, {1, 100}, {-1, 11}, {7, 100}};
    for (const auto& row : rows) EXPECT_EQ(s_Loading::Percentage(row.progress), row.shown) << row.progress;
    EXPECT_EQ(s_Loading::Percentage(std::numeric_limits<float>::quiet_NaN()), 11);
}

} // namespace
