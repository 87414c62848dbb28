/*
 * Opens the statistics page from the awards panel with real clicks and compares its texts with the
 * statistics and the profile. The fixture moves the storage paths to a temporary folder before it
 * reloads the settings and makes a profile, so the player's own files stay out of it. Tests book
 * levels and stars first, then switch the difficulty and let one shared check compare the whole
 * page.
 */
#include "campaign/awards/AwardTemplates.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/awards/s_StatisticsPanel.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_Statistics.h"
#include "ui/UiFixture.h"
#include "ui/panels/s_Panel.h"
#include "ui/widgets/s_Button.h"

#include <string>

namespace {

class StatisticsPanelTest : public UiFixture {
protected:
    void SetUp() override
    {
        // Must come before the reload, which would otherwise read settings from the usual place.
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        platform::Settings::Reload();
        UiFixture::SetUp();
        s_Player::New("Player", "");
        root = platform::GameObject::Create("Screen");
        awards = AwardTemplates::MakeAwardsPanel(root->transform());
        page = awards->statistics.get();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        platform::Settings::Reload();
        platform::Paths::Reset();
    }
    // A real click on a button, then frames for its press and the panel's fade.
    void Press(const s_Button& button)
    {
        // The click goes to the button's place on the screen, so the button must be shown and
        // uncovered, as it is for a player.
        const platform::Vector3 at = button.transform().position();
        Click({at.x, at.y});
        Frames(60);
    }
    // That level passed with that many stars on that difficulty.
    static void Stars(int iDifficulty, int iLevel, int iStars)
    {
        (*(*s_Player::saveData.data)[static_cast<std::size_t>(iDifficulty)].levels)[static_cast<std::size_t>(iLevel)] =
            iStars + 1;
    }
    // What the page shows for that difficulty is what the statistics and the profile hold.
    void ExpectShows(int iDifficulty)
    {
        SCOPED_TRACE("difficulty " + std::to_string(iDifficulty));
        EXPECT_EQ(page->ShownDifficulty(), iDifficulty);
        const TPlayStatistics& held = s_Statistics::Of(iDifficulty);
        // kFigures holds pointers to members of the statistics. Its order must match that of the
        // value texts, since one index serves both.
        for (std::size_t i = 0; i < s_StatisticsPanel::kFigures.size(); ++i)
            EXPECT_EQ(page->figureValues[i]->text(), std::to_string(held.*s_StatisticsPanel::kFigures[i])) << i;
        for (std::size_t k = 0; k < page->locationValues.size(); ++k)
            EXPECT_EQ(page->locationValues[k]->text(),
                      s_StatisticsPanel::StarsText(s_Player::GetLocationStars(iDifficulty, static_cast<int>(k))))
                << "location " << k;
        // The tab of the shown difficulty is disabled and the others stay enabled, so the tabs
        // also tell which page is up.
        for (std::size_t d = 0; d < page->difficultyButtons.size(); ++d)
            EXPECT_EQ(page->difficultyButtons[d]->Disabled(), static_cast<int>(d) == iDifficulty) << "tab " << d;
    }

    TempFolder folder;
    platform::GameObject* root = nullptr;
    s_Awards* awards = nullptr;
    s_StatisticsPanel* page = nullptr;
};

} // namespace

TEST_F(StatisticsPanelTest, OpensFromTheAwardsOnTheProfilesDifficultyAndTabsShowTheOthers)
{
    // The three bookings on difficulty 1 give 3 levels played and 31 + 12 + 5 = 48 cards. The lost
    // third level ends the streak at 2.
    ASSERT_TRUE(s_Statistics::BookLevel(1, true, 31, 7));
    ASSERT_TRUE(s_Statistics::BookLevel(1, true, 12, 4));
    ASSERT_TRUE(s_Statistics::BookLevel(1, false, 5, 2));
    ASSERT_TRUE(s_Statistics::BookLevel(2, true, 9, 3));
    Stars(1, 0, 3);
    // Locations have 40 levels, so 39 is the last of location 0 and 40 the first of location 1.
    // Levels 0 and 39 add up to 3 + 2 = 5 of 120 stars; 279 / 40 puts the last level in location
    // 6.
    Stars(1, 39, 2);
    Stars(1, 40, 1);
    Stars(1, 279, 3);
    // Level 100 falls in location 2 (100 / 40), on another difficulty, so it must not show until
    // that tab is pressed.
    Stars(2, 100, 2);
    s_Player::saveData.difficulty = 1;

    awards->Open();
    // The panel has to finish its fade before its button is clicked.
    Frames(60);
    Press(*awards->statisticsButton);
    ASSERT_TRUE(page->IsOpen());
    ExpectShows(1);
    EXPECT_EQ(page->locationValues[0]->text(), "5 / 120");
    EXPECT_EQ(page->locationValues[1]->text(), "1 / 120");
    EXPECT_EQ(page->locationValues[6]->text(), "3 / 120");
    EXPECT_EQ(page->figureValues[0]->text(), "3");  // levels played
    EXPECT_EQ(page->figureValues[3]->text(), "2");  // best streak
    EXPECT_EQ(page->figureValues[5]->text(), "48"); // cards played

    Press(*page->difficultyButtons[2]);
    ExpectShows(2);
    EXPECT_EQ(page->locationValues[2]->text(), "2 / 120");
    // Nothing was booked here, so zeros prove that the figures of the tab before are replaced.
    Press(*page->difficultyButtons[0]);
    ExpectShows(0);
    EXPECT_EQ(page->figureValues[0]->text(), "0");

    // Back leaves the awards open below, and the page opens again on the profile's difficulty.
    Press(*page->backButton);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_TRUE(awards->panel->IsOpen());
    // The page was left on difficulty 0, so showing 1 again proves that opening goes by the
    // profile and not by the last tab.
    Press(*awards->statisticsButton);
    ExpectShows(1);
}

TEST_F(StatisticsPanelTest, ADifficultyOutsideTheThreeShowsTheNearestOne)
{
    // Called straight on the closed page, as no tab leads to such a number; 7 is held to 2 and -3
    // to 0.
    page->ShowDifficulty(7);
    ExpectShows(2);
    page->ShowDifficulty(-3);
    ExpectShows(0);
}
