/*
 * Takes the main menu through its buttons, keys and panels, and checks the result both in memory
 * and in storage. Tests that need an existing profile write it before the menu shows; otherwise
 * the first showing creates one. After a click or a key, frames are run until the panel or scene
 * has settled. To prove that something was stored, a test reads the profile file afresh or reloads
 * the settings before looking at the values again.
 */
#include "ui/menus/s_MainMenu.h"

#include "MenuFixture.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/awards/s_StatisticsPanel.h"
#include "platform/io/Files.h"
#include "profile/ProfileFile.h"
#include "ui/menus/TableHooks.h"
#include "ui/menus/s_Credits.h"
#include "ui/menus/s_NewGame.h"
#include "ui/menus/s_Options.h"
#include "ui/messages/s_Message.h"
#include "ui/widgets/s_CheckBox.h"
#include "ui/widgets/s_HorizontalTrackBar.h"

namespace {

// Decodes the profile straight from its file, past the copy in s_Player. The file must exist and
// be readable, as the bytes are used without a check.
SaveData Stored(const std::filesystem::path& iFile)
{
    return ProfileFile::Read(*platform::Files::ReadBytes(iFile));
}

using MainMenuTest = MenuTest;

// The save folder starts empty, so the profile found here is the menu's own work, named "Player"
// and written to the first profile path.
TEST_F(MainMenuTest, TheFirstShowingWithoutAProfileMakesOneAndWelcomesIt)
{
    s_MainMenu& menu = ShowMainMenu();
    EXPECT_TRUE(platform::Files::FileExists(s_SaveData::FirstProfilePath()));
    EXPECT_EQ(s_Player::saveData.fileName, s_SaveData::FirstProfilePath().string());
    EXPECT_EQ(menu.welcomeCaption_0->text(), "Welcome, Player!");
    EXPECT_FALSE(s_MainMenu::mainMenuFirstEnter);
    EXPECT_FALSE(menu.IsAnimating());
}

TEST_F(MainMenuTest, PlayWithoutAChosenDifficultyAsksForOneAndTimedGoesToTheMapStored)
{
    s_MainMenu& menu = ShowMainMenu();
    ClickOn(menu.buttonPlay->gameObject());
    s_NewGame& newGame = *menu.sNewGame;
    Frames(kSettle);
    ASSERT_TRUE(newGame.IsOpen());
    ClickOn(newGame.timedButton->gameObject());
    Frames(kSettle);
    EXPECT_EQ(runtime.activeSceneName(), kMap);
    // The map is reached with the choice already in the file: timed is stored as difficulty 1,
    // along with the flag that stops the question from being asked again.
    const SaveData stored = Stored(s_SaveData::FirstProfilePath());
    EXPECT_EQ(stored.difficulty, 1);
    EXPECT_TRUE(stored.difficultyWasChosen);
}

TEST_F(MainMenuTest, PlayWithAChosenDifficultyGoesStraightToTheMap)
{
    MakeProfiles({"Ann"});
    s_Player::saveData.difficultyWasChosen = true;
    // MakeProfiles saved the profile before the flag was set, so it is saved once more to have the
    // flag in the file as well as in memory.
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile());
    s_MainMenu& menu = ShowMainMenu();
    ClickOn(menu.buttonPlay->gameObject());
    Frames(kSettle);
    EXPECT_EQ(runtime.activeSceneName(), kMap);
}

TEST_F(MainMenuTest, TheKeyboardReachesTheButtonsAndCancelAsksToQuit)
{
    s_MainMenu& menu = ShowMainMenu();
    // The welcome line, Play, Awards, Options.
    for (int i = 0; i < 4; ++i) Key(platform::Key::Tab);
    EXPECT_TRUE(menu.buttonOptions->Focused());
    Key(platform::Key::Return);
    Frames(kSettle);
    ASSERT_TRUE(menu.sOptions->IsOpen());
    // Cancel goes to the open panel first. Only the second press, with the options closed, reaches
    // the menu and raises the quit question.
    Key(platform::Key::Escape);
    Frames(kSettle);
    EXPECT_FALSE(menu.sOptions->IsOpen());
    Key(platform::Key::Escape);
    EXPECT_EQ(s_Message::OpenName(), TMessageName::ExitGame);
}

TEST_F(MainMenuTest, ClosingTheOptionsStoresWhatTheyChanged)
{
    s_MainMenu& menu = ShowMainMenu();
    s_Options& options = *menu.sOptions;
    menu.Options();
    Frames(kSettle);
    options.volumeSliders[0]->Init();
    options.volumeSliders[0]->Step(-1);
    // Taken from the slider after its step, so the test does not fix a step size or a starting
    // volume.
    const float music = options.volumeSliders[0]->Value();
    // A press on a slider or on the plate between the widgets is the panel's own.
    ClickOn(options.volumeSliders[1]->gameObject());
    ClickOn(*options.panel->content->transform().children().front());
    EXPECT_TRUE(options.IsOpen());
    ClickOn(options.startAtMapCheckBox->gameObject());
    // Relaxed and normal exclude each other, so checking this one clears the other.
    ClickOn(options.relaxedCheckBox->gameObject());
    EXPECT_TRUE(options.relaxedCheckBox->IsChecked());
    EXPECT_FALSE(options.normalCheckBox->IsChecked());
    ClickOn(options.buttonApply->gameObject());
    Frames(kSettle);
    EXPECT_FALSE(options.IsOpen());

    // Drops the settings held in memory, so that the common data loaded next comes from what
    // closing the panel stored. The difficulty is kept apart from it, in the profile's own file,
    // with relaxed as 2.
    platform::Settings::Reload();
    s_SaveData::LoadCommonData();
    EXPECT_FLOAT_EQ(s_SaveData::music, music);
    EXPECT_TRUE(s_SaveData::startAtMap);
    EXPECT_EQ(Stored(s_SaveData::FirstProfilePath()).difficulty, 2);
}

TEST_F(MainMenuTest, TheReadabilityAndPaceBoxesApplyAtOnceAndAreStored)
{
    int redraws = 0;
    // The hook holds a reference to a local counter, so it is good only while this test runs.
    TableHooks::redrawMarks = [&redraws] { ++redraws; };
    s_MainMenu& menu = ShowMainMenu();
    s_Options& options = *menu.sOptions;
    menu.Options();
    Frames(kSettle);
    EXPECT_EQ(options.largeMarksCaption->text(), "Large corner marks");
    EXPECT_EQ(options.fourColourCaption->text(), "Four-colour suits");
    EXPECT_EQ(options.fastAnimationsCaption->text(), "Fast animations");

    ClickOn(options.largeMarksCheckBox->gameObject());
    EXPECT_TRUE(s_SaveData::largeMarks);
    EXPECT_EQ(redraws, 1) << "the table shows the new marks while the options are open";
    ClickOn(options.fourColourCheckBox->gameObject());
    EXPECT_TRUE(s_SaveData::fourColour);
    EXPECT_EQ(redraws, 2);
    ClickOn(options.fastAnimationsCheckBox->gameObject());
    EXPECT_TRUE(s_SaveData::fastAnimations);
    ClickOn(options.largeMarksCheckBox->gameObject());
    EXPECT_FALSE(s_SaveData::largeMarks);
    // Four boxes were clicked but three redraws counted: large marks on, four colours on and large
    // marks off. Fast animations adds none.
    EXPECT_EQ(redraws, 3) << "the pace of the table draws nothing anew";
    ClickOn(options.buttonApply->gameObject());
    Frames(kSettle);

    platform::Settings::Reload();
    // The static values go back to their defaults before loading, so the two true flags below can
    // only have come from storage.
    platform::Statics::ResetAll();
    s_SaveData::LoadCommonData();
    EXPECT_FALSE(s_SaveData::largeMarks);
    EXPECT_TRUE(s_SaveData::fourColour);
    EXPECT_TRUE(s_SaveData::fastAnimations);
}

TEST_F(MainMenuTest, TheAwardsButtonOpensTheAwardsAndTheirStatisticsPage)
{
    s_MainMenu& menu = ShowMainMenu();
    ClickOn(menu.buttonAchievements->gameObject());
    Frames(kSettle);
    s_Awards* awards = s_Awards::instance.get();
    // The awards screen is reached through its instance, not through the menu, so it has to be
    // checked before use.
    ASSERT_NE(awards, nullptr);
    ASSERT_TRUE(awards->panel->IsOpen());
    ClickOn(awards->statisticsButton->gameObject());
    Frames(kSettle);
    const s_StatisticsPanel& page = *awards->statistics;
    EXPECT_TRUE(page.IsOpen());
    EXPECT_EQ(page.titleCaption->text(), "Statistics");
    EXPECT_EQ(page.locationCaptions[0]->text(), s_TextData::locationNames[0].text);
}

TEST_F(MainMenuTest, ClearProgressStartsTheProfileAgainInMemoryAndOnDisk)
{
    MakeProfiles({"Ann"});
    s_MainMenu& menu = ShowMainMenu();
    s_Player::saveData.difficultyWasChosen = true;
    s_Player::CurrentData()->money = 9999;
    // Puts the changed money and flag on disk first, so the clearing has an old state in the file
    // to replace.
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile());

    menu.ClearProgress();
    EXPECT_EQ(s_Player::CurrentData()->money, 100);
    EXPECT_FALSE(s_Player::saveData.difficultyWasChosen);
    EXPECT_EQ(s_Player::saveData.playerName, "Ann");
    // The next save writes the fresh profile, never the old one back.
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile());
    const SaveData stored = Stored(s_SaveData::FirstProfilePath());
    EXPECT_EQ((*stored.data)[0].money, 100);
    EXPECT_EQ(stored.playerName, "Ann");
}

TEST_F(MainMenuTest, AFinishedCampaignRollsTheCreditsWithItsFlagsAlreadyStored)
{
    MakeProfiles({"Ann"});
    // Set before the menu shows, because the showing itself acts on it: it clears the flag, stores
    // the campaign's completion and opens the credits.
    s_Player::exitToCredits = true;
    s_MainMenu& menu = ShowMainMenu();
    EXPECT_FALSE(s_Player::exitToCredits);
    EXPECT_TRUE(menu.sCredits->IsOpen());
    const SaveData stored = Stored(s_SaveData::FirstProfilePath());
    EXPECT_TRUE((*stored.data)[0].exitToCreditsWasMade);
    // The list of completed difficulties may be absent from a stored profile, so it is checked
    // before it is indexed.
    ASSERT_TRUE(stored.completedDifficulties);
    EXPECT_TRUE((*stored.completedDifficulties)[0]);
}

TEST_F(MainMenuTest, TheCreditsRiseAndStartAgainAfterTheLastLine)
{
    s_MainMenu& menu = ShowMainMenu();
    menu.Credits();
    s_Credits& credits = *menu.sCredits;
    Frames(kSettle);
    ASSERT_GT(credits.Height(), 5.0f);
    const float risen = credits.sTr->localPosition().y;
    EXPECT_GT(risen, 0.0f);
    // Long enough to rise past the last line.
    const int frames = static_cast<int>((credits.Height() + 12) / credits.speed * 60);
    bool restarted = false;
    for (int i = 0; i < frames && !restarted; ++i) {
        const float before = credits.sTr->localPosition().y;
        Frames(1);
        // The credits otherwise rise, so a frame that ends lower than it began is the jump back to
        // the start.
        restarted = credits.sTr->localPosition().y < before;
    }
    EXPECT_TRUE(restarted);
    Key(platform::Key::Escape);
    Frames(kSettle);
    EXPECT_FALSE(credits.IsOpen());
}

} // namespace

namespace {

TEST_F(MainMenuTest, TheLanguageButtonChangesTheTextsAtOnceAndForTheNextStart)
{
    s_MainMenu& menu = ShowMainMenu();
    s_Options& options = *menu.sOptions;
    menu.Options();
    Frames(kSettle);
    EXPECT_EQ(options.buttonLanguage->Text(), "English");
    ClickOn(options.buttonLanguage->gameObject());
    EXPECT_EQ(options.buttonLanguage->Text(), "Русский");
    EXPECT_EQ(options.titleCaption->text(), "Настройки");
    EXPECT_EQ(menu.buttonPlay->Text(), "Играть");
    // The choice is in the settings right after the click, while the options are still open.
    EXPECT_EQ(platform::Settings::GetString(s_Options::kLanguageKey), "ru");
    ClickOn(options.buttonLanguage->gameObject());
    // The button goes round the languages. Two more clicks after Russian return to English, so one
    // other language lies between them.
    ClickOn(options.buttonLanguage->gameObject());
    EXPECT_EQ(options.buttonLanguage->Text(), "English");
    EXPECT_EQ(menu.buttonPlay->Text(), "Play");
}

} // namespace
