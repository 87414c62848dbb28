/*
 * Drives the profile list over the main menu with real clicks, keys and wheel steps, and checks
 * what reaches the list, the current profile and the files. The fixture writes the profiles first,
 * then shows the menu and opens the list on it. Clicks are aimed by turning a shown line number
 * into a world position, so scrolling changes which name a line stands for. A first press on a
 * line selects it and a second one chooses it, which closes the list.
 */
#include "ui/menus/s_ChoosePlayer.h"

#include "MenuFixture.h"
#include "platform/io/Files.h"
#include "ui/menus/s_EnterName.h"
#include "ui/messages/s_Message.h"
#include "ui/widgets/s_VerticalTrackBar.h"

#include <algorithm>

namespace {

// The names P0, P1 and so on, used both to make the profiles and as the order the list is expected
// to show.
std::vector<std::string> Numbered(int iCount)
{
    std::vector<std::string> names;
    for (int i = 0; i < iCount; ++i) names.push_back("P" + std::to_string(i));
    return names;
}

class ChoosePlayerTest : public MenuTest {
protected:
    // The profile list opened over the main menu.
    s_ChoosePlayer& OpenList(int iProfiles)
    {
        // The profiles have to be on disk before the menu shows, since a menu shown without one
        // makes its own.
        MakeProfiles(Numbered(iProfiles));
        s_MainMenu& menu = ShowMainMenu();
        menu.ChoosePlayer();
        Frames(kSettle);
        return *menu.sChoosePlayer;
    }
    // The middle of shown line iLine (from the top) in world units.
    platform::Vector2 Line(const s_ChoosePlayer& iList, int iLine) const
    {
        const float height = (iList.areaMax.y - iList.areaMin.y) / static_cast<float>(iList.count);
        const platform::Vector3 local{(iList.areaMin.x + iList.areaMax.x) / 2,
                                      iList.areaMax.y - height * (static_cast<float>(iLine) + 0.5f), 0};
        const platform::Vector3 at = iList.panel->content->transform().TransformPoint(local);
        return {at.x, at.y};
    }
};

struct SliderCase {
    int profiles;
    bool scrolls;
};

class ListSlider : public ChoosePlayerTest, public ::testing::WithParamInterface<SliderCase> {};

// Two wheel steps down tell the cases apart. Eleven names still fit, so the first line stays 0,
// while fourteen scroll and it becomes 2.
TEST_P(ListSlider, IsThereOnlyWhenTheNamesDoNotFitTheLines)
{
    s_ChoosePlayer& list = OpenList(GetParam().profiles);
    EXPECT_EQ(list.names.size(), static_cast<std::size_t>(GetParam().profiles));
    EXPECT_EQ(list.scrollButton->activeSelf(), GetParam().scrolls);
    Move(Line(list, 0));
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(list.GetMinLine(), GetParam().scrolls ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ListSlider,
                         ::testing::Values(SliderCase{3, false}, SliderCase{11, false}, SliderCase{14, true}),
                         [](const ::testing::TestParamInfo<SliderCase>& iCase) {
    // The profile count becomes the test's name suffix, so each case needs a count of its own.
    return std::to_string(iCase.param.profiles);
});

TEST_F(ChoosePlayerTest, AClickSelectsTheShownNameAndASecondChoosesIt)
{
    s_ChoosePlayer& list = OpenList(3);
    EXPECT_EQ(list.chosenProfile, -1);
    EXPECT_TRUE(list.sBtn_choose->Disabled());
    Click(Line(list, 1));
    EXPECT_EQ(list.chosenProfile, 1);
    EXPECT_FALSE(list.sBtn_choose->Disabled());
    // A copy, so the checks after choosing do not depend on what happens to the static list
    // meanwhile.
    const TProfile chosen = s_SaveData::profiles[1];
    Click(Line(list, 1));
    Frames(kSettle);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(s_Player::saveData.playerName, chosen.name);
    EXPECT_EQ(s_SaveData::lastProfile, chosen.file);
    EXPECT_EQ(s_MainMenu::instance->welcomeCaption_0->text(), "Welcome, " + chosen.name + "!");
}

TEST_F(ChoosePlayerTest, TheKeyboardSelectsAndChoosesALine)
{
    s_ChoosePlayer& list = OpenList(3);
    Key(platform::Key::Tab);
    Key(platform::Key::Down);
    Key(platform::Key::Return);
    EXPECT_EQ(list.chosenProfile, 1);
    const std::string chosen = list.names[1];
    Key(platform::Key::Space);
    Frames(kSettle);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(s_Player::saveData.playerName, chosen);
}

TEST_F(ChoosePlayerTest, AScrolledListSelectsTheNameItShows)
{
    s_ChoosePlayer& list = OpenList(14);
    Move(Line(list, 0));
    for (int i = 0; i < 3; ++i) Wheel(-1);
    ASSERT_EQ(list.GetMinLine(), 3);
    // In the order they were made, profile-10.sav after profile-9.sav.
    EXPECT_EQ(list.names, Numbered(14));
    EXPECT_EQ(list.namesText[0]->text(), "P3");
    Click(Line(list, 0));
    EXPECT_EQ(list.chosenProfile, 3);
    Click(Line(list, 10));
    EXPECT_EQ(list.chosenProfile, 13);
}

TEST_F(ChoosePlayerTest, LinesPastTheEndOfTheListSelectNothing)
{
    s_ChoosePlayer& list = OpenList(3);
    for (int line : {3, 7, 10}) {
        Click(Line(list, line));
        EXPECT_EQ(list.chosenProfile, -1) << "line " << line;
        // The same question put to LineAt directly, in the content's local units: just inside the
        // left and top edges, then 0.51 down for each line.
        EXPECT_EQ(list.LineAt({list.areaMin.x + 0.1f, list.areaMax.y - 0.01f - 0.51f * static_cast<float>(line)}), -1);
    }
    EXPECT_TRUE(list.IsOpen());
}

TEST_F(ChoosePlayerTest, DeletingActsOnlyOnTheSelectedFileOfTheList)
{
    s_ChoosePlayer& list = OpenList(3);
    const std::vector<TProfile> before = s_SaveData::profiles;
    // Nothing selected, or a selection that no longer names an entry: nothing goes.
    for (int stale : {-1, 3, 99}) {
        // Set by hand, because a click past the end selects nothing and so cannot produce such an
        // index.
        list.chosenProfile = stale;
        list.DoDeleteCurrent();
        EXPECT_EQ(s_SaveData::profiles, before);
    }
    Click(Line(list, 0));
    // This only raises the question. The deletion itself is DoDeleteCurrent, called next in place
    // of pressing the message's button.
    list.DeleteCurrent();
    EXPECT_EQ(s_Message::OpenName(), TMessageName::DeleteProfile);
    list.DoDeleteCurrent();
    EXPECT_FALSE(platform::Files::FileExists(before[0].file));
    EXPECT_TRUE(platform::Files::FileExists(before[1].file));
    EXPECT_EQ(list.names, (std::vector<std::string>{before[1].name, before[2].name}));
    EXPECT_EQ(list.chosenProfile, -1);
    EXPECT_TRUE(list.sBtn_delete->Disabled());
}

TEST_F(ChoosePlayerTest, ClosingWithoutTheCurrentProfileAsksForOneAndStaysOpen)
{
    s_ChoosePlayer& list = OpenList(2);
    const auto current = std::ranges::find(list.names, s_Player::saveData.playerName.value());
    ASSERT_NE(current, list.names.end());
    const int currentLine = static_cast<int>(current - list.names.begin());
    // With two entries, 1 - currentLine is the other index: 0 gives 1 and 1 gives 0. The name is
    // copied because the deletion changes the list.
    const std::string other = list.names[static_cast<std::size_t>(1 - currentLine)];
    Click(Line(list, currentLine));
    list.DoDeleteCurrent();
    Key(platform::Key::Escape);
    Frames(kSettle);
    EXPECT_EQ(s_Message::OpenName(), TMessageName::NoProfiles);
    EXPECT_TRUE(list.IsOpen());
    // The notice goes with the cancel key, and the list is the player's again.
    Key(platform::Key::Escape);
    EXPECT_FALSE(s_Message::OpenName());
    // Choosing the one left makes it current, and the list may close.
    Click(Line(list, 0));
    Click(Line(list, 0));
    Frames(kSettle);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(s_Player::saveData.playerName, other);
}

// At fifteen profiles the create button answers with a message and the name entry stays closed.
TEST_F(ChoosePlayerTest, TheListIsFullAtFifteen)
{
    s_ChoosePlayer& list = OpenList(15);
    ClickOn(list.sBtn_create->gameObject());
    EXPECT_EQ(s_Message::OpenName(), TMessageName::ProfilesCount);
    EXPECT_FALSE(list.enterName->IsOpen());
}

} // namespace
