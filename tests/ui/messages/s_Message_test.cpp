/*
 * Checks the message scroll from its unrolling to the operation behind its buttons. Show puts up
 * one message and blocks input; the buttons and the cancel key count once the unrolling is done,
 * so the tests wait for that before pressing. Answering closes the message and releases input, and
 * may also run a hook, request quitting, delete a profile or lead to the credits. Some tests
 * change the text records or the player's data beforehand, since the message takes its layout and
 * its outcome from them.
 */
#include "ui/messages/s_Message.h"

#include "../UiFixture.h"
#include "campaign/location/s_Location.h"
#include "platform/host/Application.h"
#include "platform/io/Files.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "ui/messages/s_MessageScroll.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_Caption.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::Key;

namespace {

// Counts the cancel presses it hears while input is open to it; made after a message, so it
// looks at each frame's input after the message has.
class CancelProbe : public platform::Component {
public:
    int heard = 0;

protected:
    void Update() override
    {
        // Both conditions are read in the same frame as the key. A claim let go too early in the
        // frame that closes a message would therefore count as a press heard.
        if (platform::Input::cancelDown() && !InputClaim::BlockedFor(gameObject())) ++heard;
    }
};

class MessageTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The quit request belongs to the whole application, so it is cleared before and after
        // each test to keep one test's quit out of the next.
        platform::Application::ResetQuit();
        s_TextData::LoadTexts();
    }
    void TearDown() override { platform::Application::ResetQuit(); }

    s_Message& Open() const
    {
        s_Message* message = s_Message::instance.get();
        // ASSERT_NE cannot be used in a function that returns a value. A message has to be open
        // when this is called.
        EXPECT_NE(message, nullptr);
        return *message;
    }
    // Frames until the scroll has unrolled.
    void Unroll()
    {
        // Stops early when the message is gone or has finished, and gives up after sixty frames so
        // that a stuck animation fails instead of hanging.
        for (int i = 0; i < 60 && s_Message::instance && s_Message::instance->IsAnimating(); ++i) Frames(1);
        ASSERT_FALSE(Open().IsAnimating());
    }
    // Clicks the button's world position and no more. The tests run a frame or two afterwards
    // before they look at the outcome.
    void Press(const s_Button* button)
    {
        ASSERT_NE(button, nullptr);
        const platform::Vector3 at = button->transform().position();
        Click({at.x, at.y});
    }
};

TEST_F(MessageTest, TheRollersPartByTheRecordsHeightAsTheScrollUnrolls)
{
    // Changed before Show, which lays the message out from this record. With 0.3 the rollers end
    // at 0.3 * 4.78 = 1.434 above and below the middle.
    s_TextData::msg_speedBonusNa.height = 0.3f;
    s_Message::Show(TMessageName::SpeedBonusNa);
    s_Message& message = Open();
    EXPECT_EQ(s_Message::OpenName(), TMessageName::SpeedBonusNa);
    EXPECT_TRUE(message.IsAnimating());
    EXPECT_FLOAT_EQ(message.topTr->localPosition().y, 0);
    EXPECT_TRUE(s_Common::inputIsBlocked);

    // A third of a second, eased: under way after a few frames, done within twenty.
    Frames(5);
    EXPECT_GT(message.Progress(), 0);
    EXPECT_LT(message.Progress(), 1);
    Unroll();
    EXPECT_NEAR(message.topTr->localPosition().y, 0.3f * 4.78f, 1e-5f);
    EXPECT_NEAR(message.bottomTr->localPosition().y, -0.3f * 4.78f, 1e-5f);
    EXPECT_NEAR(message.paperScroll->Height(), 0.3f, 1e-6f);
    EXPECT_NEAR(message.paperScroll->transform().localScale().y, 0.3f, 1e-6f);
    // The block lasts as long as the message is open, not just while it unrolls.
    EXPECT_TRUE(s_Common::inputIsBlocked);
}

TEST_F(MessageTest, WithoutFadeInTheTextStandsWholeFromTheFirstFrame)
{
    s_TextData::msg_exit.fadeinText = false;
    s_TextData::msg_exit.textScale = {1, 1, 1};
    s_Message::Show(TMessageName::ExitGame);
    const s_Caption& caption = *Open().txt;
    // Looked at straight after Show, with no frame run in between, so this is the state the text
    // starts in.
    EXPECT_FLOAT_EQ(caption.transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(caption.color().a, 1);

    s_TextData::msg_exit.fadeinText = true;
    s_Message::Close();
    Frames(1);
    s_Message::Show(TMessageName::ExitGame);
    EXPECT_FLOAT_EQ(Open().txt->transform().localScale().y, 0);
    EXPECT_FLOAT_EQ(Open().txt->color().a, 0);
}

TEST_F(MessageTest, CancelWaitsForTheUnrollingThenClosesAndGoesNoFurther)
{
    s_Message::Show(TMessageName::ExitGame);
    auto* probe = platform::GameObject::Create("MainMenu")->AddComponent<CancelProbe>();
    // Pressed while the scroll is still unrolling, so the message stays open.
    Key(Key::Escape);
    EXPECT_EQ(s_Message::OpenName(), TMessageName::ExitGame);
    Unroll();

    Key(Key::Escape);
    EXPECT_FALSE(s_Message::OpenName());
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_FALSE(platform::Application::quitRequested());
    // The screen below never took the key that closed the message for its own.
    EXPECT_EQ(probe->heard, 0);
    Key(Key::Escape);
    // With the message gone its claim is gone too, and the same key now reaches the screen below.
    EXPECT_EQ(probe->heard, 1);
}

TEST_F(MessageTest, AQuestionRunsItsOperationOnYesAndOnlyClosesOnNo)
{
    int replays = 0;
    // Button 0 is yes and button 1 is no. The counter stays 0 after no and becomes 1 after yes,
    // while the message closes either way.
    s_Message::hooks.replay = [&] { ++replays; };
    s_Message::Show(TMessageName::Replay);
    ASSERT_TRUE(Open().button1->gameObject().activeSelf());
    Unroll();
    Press(Open().button1.get());
    Frames(1);
    EXPECT_FALSE(s_Message::OpenName());
    EXPECT_EQ(replays, 0);

    s_Message::Show(TMessageName::Replay);
    Unroll();
    Press(Open().button0.get());
    Frames(1);
    EXPECT_FALSE(s_Message::OpenName());
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(s_Common::inputIsBlocked);

    s_Message::Show(TMessageName::ExitGame);
    Unroll();
    // The same answer by keyboard: Tab brings the focus to yes and Return presses it.
    Key(Key::Tab);
    Key(Key::Return);
    EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(MessageTest, BadProfileDeletesOnlyTheProfilesOwnFileInTheSaveFolder)
{
    ASSERT_TRUE(platform::Files::CreateFolder(s_SaveData::SaveFolder()).Ok());
    s_Player::New("Damaged", "");
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile().Ok());
    const fs::path saved = s_SaveData::FirstProfilePath();
    ASSERT_TRUE(fs::exists(saved));
    // A file named like the bare word a profile's record holds before its first save.
    const fs::path here = fs::current_path() / "profile";
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(here) << "not the game's";
    // Both names now hold the bare word, which as a relative path would mean the file just made in
    // the working folder. That file has to stay, and the one in the save folder has to go.
    s_Player::saveData.fileName = "profile";
    s_SaveData::lastProfile = "profile";

    s_Message::Show(TMessageName::BadProfile);
    // This message offers a single answer, so the second button is hidden and the first stands in
    // the middle.
    EXPECT_FALSE(Open().button1->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Open().button0->transform().localPosition().x, 0);
    Unroll();
    Press(Open().button0.get());
    Frames(1);
    EXPECT_FALSE(s_Message::OpenName());
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_TRUE(fs::exists(here));
    fs::remove(here);
}

TEST_F(MessageTest, TheLastLocationOfAFinishedCampaignLeadsToTheCredits)
{
    // An empty screen under the menu's name, so that the way to the credits has somewhere to
    // arrive.
    runtime.RegisterScene("MainMenu", [](platform::Scene&) {});
    platform::GameObject::Create("Location")->AddComponent<s_Location>()->location = 6;
    s_Player::New("Finisher", "");
    (*s_Player::saveData.completedDifficulties)[0] = true;
    // Refers to the player's live data, so marking location 6 completed further down is seen by
    // the second message.
    TDifficultyData& data = *s_Player::CurrentData();

    // Not yet marked completed: the message only closes.
    s_Message::Show(TMessageName::LocationComplete);
    Unroll();
    Press(Open().button0.get());
    Frames(1);
    EXPECT_FALSE(s_Player::exitToCredits);

    (*data.locationsCompleted)[6] = true;
    s_Message::Show(TMessageName::LocationComplete);
    Unroll();
    Press(Open().button0.get());
    Frames(2);
    // The flag is set before the scene changes, and the main menu reads it when it shows.
    EXPECT_TRUE(s_Player::exitToCredits);
    // Through the fader's slow fade.
    for (int k = 0; k < 300 && runtime.activeSceneName() != "MainMenu"; ++k) Frames(1);
    EXPECT_EQ(runtime.activeSceneName(), "MainMenu");
}

} // namespace
