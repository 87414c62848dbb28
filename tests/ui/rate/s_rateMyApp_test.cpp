/*
 * Tests the panel that asks for a rating, with the desktop replaced by an opener that logs the
 * addresses and accepts just the one in opens. Settings live in a temporary folder, so a test can
 * tell from the file and from a reload what an answer left behind. Press joins the steps: it waits
 * for the panel, clicks, and waits again for the answer from the other thread.
 */
#include "ui/rate/s_rateMyApp.h"

#include "../UiFixture.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Common.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class RateMyApp : public UiFixture {
protected:
    void SetUp() override
    {
        // The roots must point at the temporary folder before the reload; otherwise the settings
        // would be read from the place used before.
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        platform::Settings::Reload();
        UiFixture::SetUp();
        // Fixed words, so the caption checks do not hang on a language table.
        s_TextData::ratemyapp_title.text = "rate us";
        s_TextData::ratemyapp_thanks.text = "thanks";
        panel = MakeRatePanel(platform::GameObject::Create("Screen")->transform());
        panel->opener = [this](const std::string& address) {
            asked.push_back(address);
            return address == opens;
        };
    }
    void TearDown() override
    {
        platform::Settings::Reload();
        platform::Paths::Reset();
    }
    bool Open() const { return panel->panel->IsOpen(); }
    static bool Shown(const platform::Ref<s_Button>& button) { return button->gameObject().activeSelf(); }
    // Clicks a button once the panel has opened, then waits for the desktop's answer, which
    // comes from another thread in its own time.
    void Press(const platform::Ref<s_Button>& button)
    {
        Frames(120);
        // The place is taken from the button itself, so the tests hold whatever the panel's
        // layout.
        const platform::Vector3 at = button->transform().position();
        Click({at.x, at.y});
        // The limit is in real time because the other thread does not follow the frames. If no
        // answer comes within ten seconds, the loop ends and the test's own checks fail, where it
        // would otherwise hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (panel->Opening() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        Frames(60);
    }
    bool SettingsWritten() const { return platform::Files::FileExists(platform::Settings::File()); }

    TempFolder folder;
    s_rateMyApp* panel = nullptr;
    std::vector<std::string> asked;
    std::string opens;
};

} // namespace

TEST_F(RateMyApp, APlayerWhoAnsweredIsNotAskedAgain)
{
    s_Common::rated = true;
    s_rateMyApp::OpenRateMyAppPanel();
    EXPECT_FALSE(Open());
    s_Common::rated = false;
    s_rateMyApp::OpenRateMyAppPanel();
    EXPECT_TRUE(Open());
}

TEST_F(RateMyApp, RateTriesTheSoftwareCentreThenTheWebPageAndRemembersWhenOneOpened)
{
    const std::vector<std::string> addresses = s_rateMyApp::StoreAddresses();
    ASSERT_EQ(addresses.size(), 2u);
    // rfind from position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(addresses[0].rfind("appstream:", 0), 0u);
    // Only the second address opens, so the first must be tried and refused before it.
    opens = addresses[1];
    s_rateMyApp::OpenRateMyAppPanel();
    Press(panel->rateButon);
    EXPECT_EQ(asked, addresses);
    EXPECT_TRUE(s_Common::rated);
    EXPECT_FALSE(Open());
    // Reloading drops the values in memory, so the 1 read next must have come from the file.
    platform::Settings::Reload();
    EXPECT_EQ(platform::Settings::GetInt("rated"), 1);
}

TEST_F(RateMyApp, WithNothingToRateInThePlayerIsThankedAndNothingIsRemembered)
{
    // No address is set to open, so both attempts are refused and the panel stays up with its
    // thanks.
    s_rateMyApp::OpenRateMyAppPanel();
    Press(panel->rateButon);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(Open());
    EXPECT_EQ(panel->titleCaption->text(), "thanks");
    EXPECT_FALSE(Shown(panel->rateButon));
    EXPECT_FALSE(Shown(panel->noButon));
    Press(panel->remindButon);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(s_Common::rated);
    EXPECT_FALSE(SettingsWritten());
    // The next time it asks afresh.
    s_rateMyApp::OpenRateMyAppPanel();
    EXPECT_EQ(panel->titleCaption->text(), "rate us");
    EXPECT_TRUE(Shown(panel->rateButon));
}

TEST_F(RateMyApp, LaterRemembersNothingAndNoIsAnAnswer)
{
    s_rateMyApp::OpenRateMyAppPanel();
    Press(panel->remindButon);
    EXPECT_FALSE(s_Common::rated);
    EXPECT_FALSE(SettingsWritten());
    // This opens only because Later left rated false; after a remembered answer the call would do
    // nothing.
    s_rateMyApp::OpenRateMyAppPanel();
    Press(panel->noButon);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(s_Common::rated);
    platform::Settings::Reload();
    EXPECT_EQ(platform::Settings::GetInt("rated"), 1);
}
