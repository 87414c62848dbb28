/*
 * Drives story dialogues through scripted clicks and keys, and checks when one opens, how its
 * panels advance and what runs once the last has closed. Two entrances are exercised:
 * CheckForDialog, which asks the game hooks for the level due, and OpenStageDialog, which takes a
 * dialogue number, a completion flag and a callback. The state is shared through statics, so the
 * fixture sets it up anew before a test. A separate test loads the real texts of the listed
 * languages and compares them with the catalogue's panels.
 */
#include "ui/dialogs/s_Dialog.h"

#include "../UiFixture.h"
#include "campaign/location/s_Location.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "ui/dialogs/DialogCatalogue.h"
#include "ui/dialogs/s_DialogObject.h"
#include "ui/messages/s_Message.h"
#include "ui/text/s_TextData.h"

#include <optional>

namespace {

// The dialogues with the game's texts and a stand-in game screen that says which level is due
// and counts how often its set-up ran.
class DialogTest : public UiFixture {
protected:
    // The base goes first because it resets the statics that the later lines fill.
    void SetUp() override
    {
        UiFixture::SetUp();
        s_TextData::LoadTexts();
        s_Player::New("Reader", "");
        // Both hooks read the fixture when called, so a test can change due between two checks
        // without installing them again.
        s_Dialog::game = {[this] { return due; }, [this] { ++started; }};
    }

    s_Dialog& Shown() const
    {
        s_Dialog* dialog = s_Dialog::instance.get();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Frames until the panel shown has opened.
    void Settle()
    {
        // The limit of 120 frames, two seconds at 60 a second, turns a panel that never finishes
        // opening into a failure instead of a hang.
        for (int i = 0; i < 120 && s_Dialog::instance && s_Dialog::instance->isAnimating; ++i) Frames(1);
        ASSERT_FALSE(Shown().isAnimating);
    }

    std::optional<int> due;
    int started = 0;
};

TEST_F(DialogTest, AThreePanelDialogueTakesThreeClicksOnceEachPanelHasOpened)
{
    // Level 40 opens location 1, since 40 / 40 = 1, and that location's first dialogue is number
    // 6.
    due = 40;
    ASSERT_TRUE(s_Dialog::CheckForDialog());
    s_Dialog& dialog = Shown();
    EXPECT_EQ(dialog.index, 6);
    EXPECT_EQ(dialog.Count(), 3);
    EXPECT_EQ(dialog.stage, 0);
    EXPECT_TRUE(s_Common::inputIsBlocked);
    ASSERT_TRUE(dialog.sDialogObjs[0]);
    EXPECT_EQ(dialog.sDialogObjs[0]->TxtData().text, s_TextData::dialogs[6][0].text);

    // Clicks while a panel opens are ignored.
    Click({0, 0});
    EXPECT_EQ(dialog.stage, 0);
    Settle();
    Click({0, 0});
    EXPECT_EQ(dialog.stage, 1);
    EXPECT_FALSE(dialog.sDialogObjs[0]->gameObject().activeSelf());
    EXPECT_TRUE(dialog.sDialogObjs[1]->gameObject().activeSelf());
    // Moving to stage 1 started a new opening animation, so this immediate click is dropped like
    // the first one.
    Click({0, 0});
    EXPECT_EQ(dialog.stage, 1);
    Settle();
    // Space advances a settled panel just as a click does.
    Key(platform::Key::Space);
    EXPECT_EQ(dialog.stage, 2);
    Settle();
    // The last panel is showing but not dismissed, so the game's set-up must not have run yet.
    EXPECT_EQ(started, 0);
    Click({0, 0});
    EXPECT_FALSE(s_Dialog::IsOpen());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(s_Common::inputIsBlocked);
}

TEST_F(DialogTest, OnlyTheFirstLevelOfALocationNotYetPassedHasADialogue)
{
    // Levels 0, 40 and 240 are multiples of 40 with no record, so they show. A record of 2 counts
    // as passed, 41 is not a first level, and 280 is refused although it equals 7 * 40.
    const struct {
        int level;
        int record;
        bool shows;
    } cases[] = {{0, 0, true}, {40, 0, true}, {240, 0, true}, {40, 2, false}, {41, 0, false}, {280, 0, false}};
    for (const auto& c : cases) {
        s_Player::New("Reader", "");
        // Level 280 is kept away from the record array and tested through due alone.
        if (c.level < 280) (*s_Player::CurrentData()->levels)[static_cast<std::size_t>(c.level)] = c.record;
        due = c.level;
        EXPECT_EQ(s_Dialog::CheckForDialog(), c.shows) << c.level;
        if (s_Dialog* dialog = s_Dialog::instance.get()) {
            EXPECT_EQ(dialog->index, DialogCatalogue::FirstLevelTemplate(c.level / 40));
            // The frame after Destroy lets the dialogue go before the next case looks at the
            // instance.
            platform::Destroy(&dialog->gameObject());
            Frames(1);
        }
    }
    due = std::nullopt;
    EXPECT_FALSE(s_Dialog::CheckForDialog());

    // A replayed level shows its dialogue again only with the development switch.
    due = 40;
    (*s_Player::CurrentData()->levels)[40] = 3;
    s_Dialog::testDialogsAlwaysShow = true;
    EXPECT_TRUE(s_Dialog::CheckForDialog());
}

TEST_F(DialogTest, WithDialoguesSwitchedOffNoneIsEverShown)
{
    s_Common::showDialogs = false;
    bool finished = false;
    for (int location = 0; location < DialogCatalogue::kLocations; ++location) {
        due = location * 40;
        EXPECT_FALSE(s_Dialog::CheckForDialog());
        // The number after a location's first dialogue is used here, such as 7 for location 1, so
        // both entrances are tried with the switch off.
        EXPECT_FALSE(s_Dialog::OpenStageDialog(DialogCatalogue::FirstLevelTemplate(location) + 1, false,
                                               [&] { finished = true; }));
    }
    EXPECT_FALSE(s_Dialog::IsOpen());
    // The caller goes on at once, as it was told.
    EXPECT_FALSE(finished);
}

TEST_F(DialogTest, ADialogueWithoutItsLinesEndsAtOnceAndSaysSo)
{
    platform::GameObject::Create("Location")->AddComponent<s_Location>()->location = 3;
    // Dialogue 6 is left with two lines for three panels and dialogue 20 with none, covering a
    // partial and an empty set.
    s_TextData::dialogs[6].pop_back();
    s_TextData::dialogs[20].clear();
    platform::Log::Capture log;
    due = 40;
    EXPECT_FALSE(s_Dialog::CheckForDialog());
    EXPECT_TRUE(log.Contains("story dialogue 6 cannot be shown", platform::LogLevel::Error));
    EXPECT_FALSE(s_Dialog::IsOpen());

    // A stage dialogue that cannot be shown runs nothing: its caller goes on at once.
    bool finished = false;
    EXPECT_FALSE(s_Dialog::OpenStageDialog(20, true, [&] { finished = true; }));
    EXPECT_FALSE(finished);
    EXPECT_FALSE(s_Message::OpenName());
    Frames(1);
    // A refused dialogue must not leave its object behind in the scene.
    EXPECT_TRUE(platform::Runtime::Current().activeScene().Find("Dialog_6") == nullptr);
}

// The building screen that waits for a stage dialogue completes its location itself; one
// opened with no one waiting ends with the message and the mark.
TEST_F(DialogTest, AStageDialogueThatCompletesTheLocationEndsWithItsMessage)
{
    platform::GameObject::Create("Location")->AddComponent<s_Location>()->location = 1;
    bool finished = false;
    // With a callback, closing the second panel runs it and opens no message.
    ASSERT_TRUE(s_Dialog::OpenStageDialog(10, true, [&] { finished = true; }));
    EXPECT_EQ(Shown().dialogFinish, TDialogFinish::StageComplete);
    for (int panel = 0; panel < 2; ++panel) {
        Settle();
        Click({3, -3});
    }
    EXPECT_FALSE(s_Dialog::IsOpen());
    EXPECT_TRUE(finished);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(s_Message::OpenName());

    // The empty callback means no one is waiting, so the dialogue itself marks location 1 complete
    // and opens the message.
    ASSERT_TRUE(s_Dialog::OpenStageDialog(10, true, {}));
    for (int panel = 0; panel < 2; ++panel) {
        Settle();
        Click({3, -3});
    }
    EXPECT_EQ(s_Message::OpenName(), TMessageName::LocationComplete);
    EXPECT_TRUE((*s_Player::CurrentData()->locationsCompleted)[1]);
}

TEST_F(DialogTest, TheRatePromptFollowsTheDialogueThatAsksForIt)
{
    int prompts = 0;
    s_Dialog::openRateMyApp = [&] { ++prompts; };
    for (int t : {2, 3}) {
        ASSERT_TRUE(s_Dialog::OpenStageDialog(t, false, {}));
        // Looping until closed makes the test independent of how many panels each dialogue has.
        while (s_Dialog::IsOpen()) {
            Settle();
            Click({0, 0});
        }
    }
    // Two dialogues ran to their end, yet only one of them asks for the prompt.
    EXPECT_EQ(prompts, 1);
}

// Every dialogue of the catalogue has a line for each of its panels in every language, and
// each line a panel shape the catalogue draws.
TEST(DialogCatalogueTest, EveryDialogueHasItsLinesInEveryLanguage)
{
    EXPECT_GE(DialogCatalogue::Count(), 37);
    for (int location = 0; location < DialogCatalogue::kLocations; ++location)
        EXPECT_EQ(DialogCatalogue::Entry(DialogCatalogue::FirstLevelTemplate(location)).finish, TDialogFinish::Game);
    for (std::string_view language : s_TextData::kLanguages) {
        // Resetting for each language keeps lines loaded for the previous one from hiding a gap in
        // this one.
        platform::Statics::ResetAll();
        const auto text = platform::Resources::ReadText(s_TextData::TextResource(std::string(language)));
        const auto params = platform::Resources::ReadText(s_TextData::ParamsResource(std::string(language)));
        ASSERT_TRUE(text && params);
        ASSERT_TRUE(s_TextData::LoadTextsFrom(*text, *params).Ok());
        ASSERT_EQ(s_TextData::dialogs.size(), static_cast<std::size_t>(DialogCatalogue::Count())) << language;
        for (int t = 0; t < DialogCatalogue::Count(); ++t) {
            const auto& lines = s_TextData::dialogs[static_cast<std::size_t>(t)];
            EXPECT_EQ(lines.size(), DialogCatalogue::Entry(t).panels.size()) << language << " dialogue " << t;
            for (const txt_Dialog& line : lines) {
                EXPECT_FALSE(line.text.empty()) << language << " dialogue " << t;
                // Valid panel shapes run from 0 to 5.
                EXPECT_GE(line.templateNumber, 0);
                EXPECT_LT(line.templateNumber, 6);
            }
        }
    }
}

} // namespace
