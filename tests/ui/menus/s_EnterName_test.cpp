/*
 * Checks the name entry at two levels: the rule for a single typed character, called directly, and
 * the panel itself, fed with text events and then applied. Typed text passes through the field's
 * rules first, so a refused character never shows. Applying then trims, rejects an empty or taken
 * name with a message, or makes the profile and closes both this panel and the profile list.
 */
#include "ui/menus/s_EnterName.h"

#include "MenuFixture.h"
#include "platform/io/Files.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/messages/s_Message.h"

namespace {

// One keystroke: typed arrives at index at of text, and inserted is what should go in, with 0
// meaning that nothing does.
struct TypedCase {
    const char* name;
    std::u32string text;
    std::size_t at;
    char32_t typed;
    char32_t inserted;
};

class NameCharacters : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NameCharacters, AreLettersDigitsAndSingleInnerSpaces)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(s_EnterName::ValidateInput(c.text, c.at, c.typed), c.inserted);
}

// A space is checked against both neighbours. In "Ann " at 4 the one before it is a space, in "An
// n" at 2 the one after it is, and both are refused.
INSTANTIATE_TEST_SUITE_P(
    Typing, NameCharacters,
    ::testing::Values(TypedCase{"FirstLetter", U"", 0, U'a', U'a'}, TypedCase{"Digit", U"Ann", 3, U'7', U'7'},
                      TypedCase{"Cyrillic", U"Ann", 3, U'Ж', U'Ж'}, TypedCase{"SharpS", U"Ann", 3, U'ß', U'ß'},
                      TypedCase{"InnerSpace", U"Ann", 3, U' ', U' '}, TypedCase{"SpaceIntoNothing", U"", 0, U' ', 0},
                      TypedCase{"LeadingSpace", U"Ann", 0, U' ', 0}, TypedCase{"SpaceAfterSpace", U"Ann ", 4, U' ', 0},
                      TypedCase{"SpaceBeforeSpace", U"An n", 2, U' ', 0}, TypedCase{"Exclamation", U"Ann", 3, U'!', 0},
                      TypedCase{"AngleBracket", U"Ann", 3, U'<', 0}, TypedCase{"Slash", U"Ann", 3, U'/', 0},
                      TypedCase{"Tab", U"Ann", 3, U'\t', 0}),
    [](const ::testing::TestParamInfo<TypedCase>& iCase) { return iCase.param.name; });

class EnterNameTest : public MenuTest {
protected:
    // The name entry over the profile list, its field emptied.
    s_EnterName& OpenEntry()
    {
        MakeProfiles({"Ann"});
        s_MainMenu& menu = ShowMainMenu();
        menu.OpenPanel(TMenuPanel::EnterName);
        Frames(kSettle);
        s_EnterName& entry = *menu.sEnterName;
        // The panel opens with a default name already in the field, which would otherwise stand
        // before the typed text.
        entry.inputFld.SetText({});
        return entry;
    }
};

// "Player" is taken by the profile made here, so the offer moves on to "Player 1".
TEST_F(EnterNameTest, OffersTheFreeDefaultName)
{
    MakeProfiles({"Player"});
    s_MainMenu& menu = ShowMainMenu();
    menu.OpenPanel(TMenuPanel::EnterName);
    Frames(kSettle);
    EXPECT_EQ(menu.sEnterName->inputFld.textUtf8(), "Player 1");
    EXPECT_TRUE(menu.sEnterName->IsOpen());
}

TEST_F(EnterNameTest, SpacesNeitherLeadNorDoubleAndTheNameIsAppliedWithoutATrailingOne)
{
    s_EnterName& entry = OpenEntry();
    // The leading space and the second of the pair are dropped as they are typed. The trailing one
    // stays in the field, since a letter could still follow, and goes when the name is applied.
    Type(U" Bo  b ");
    EXPECT_EQ(entry.inputFld.textUtf8(), "Bo b ");
    EXPECT_EQ(entry.txtEdit->text(), "Bo b ");
    ClickOn(entry.buttonOk->gameObject());
    Frames(kSettle);
    EXPECT_FALSE(entry.IsOpen());
    EXPECT_FALSE(entry.choosePlayer->IsOpen());
    EXPECT_EQ(s_Player::saveData.playerName, "Bo b");
    EXPECT_EQ(s_MainMenu::instance->welcomeCaption_0->text(), "Welcome, Bo b!");
}

TEST_F(EnterNameTest, ANewProfileHasAFileOfItsOwnAndLeavesTheOthersAlone)
{
    s_EnterName& entry = OpenEntry();
    const std::string first = s_SaveData::profiles.at(0).file;
    Type(U"Cleo");
    Key(platform::Key::Return);
    Frames(kSettle);
    EXPECT_NE(s_Player::saveData.fileName, first);
    EXPECT_EQ(s_SaveData::lastProfile, s_Player::saveData.fileName);
    // Reads the list again from the folder, so the names compared below come from the files.
    s_SaveData::LoadProfilesList();
    ASSERT_EQ(s_SaveData::profiles.size(), 2u);
    for (const TProfile& listed : s_SaveData::profiles)
        EXPECT_EQ(listed.name, listed.file == first ? "Ann" : "Cleo") << listed.file;
    EXPECT_FALSE(entry.IsOpen());
}

TEST_F(EnterNameTest, ATextTooWideForTheFieldIsRefusedWhole)
{
    s_EnterName& entry = OpenEntry();
    Type(U"Ann");
    std::u32string wide(60, U'W');
    Type(wide);
    const std::string kept = entry.inputFld.textUtf8();
    EXPECT_LE(entry.txtEdit->width(), entry.maxWidth);
    // "Ann" and sixty W would be 63 bytes, so a smaller size shows that some were turned away. One
    // more W then has to leave the text as it is.
    EXPECT_LT(kept.size(), 63u);
    EXPECT_EQ(kept.substr(0, 3), "Ann");
    Type(U"W");
    EXPECT_EQ(entry.inputFld.textUtf8(), kept);
}

TEST_F(EnterNameTest, ATakenOrEmptyNameIsRefusedAndThePanelStays)
{
    s_EnterName& entry = OpenEntry();
    Type(U"Ann");
    // "Ann" already belongs to the profile OpenEntry made. The empty name after it gets a
    // different message, and neither attempt adds a profile.
    entry.Apply();
    EXPECT_EQ(s_Message::OpenName(), TMessageName::ProfileName);
    entry.inputFld.SetText({});
    entry.Apply();
    EXPECT_EQ(s_Message::OpenName(), TMessageName::ProfileEmpty);
    Frames(kSettle);
    EXPECT_TRUE(entry.IsOpen());
    s_SaveData::LoadProfilesList();
    EXPECT_EQ(s_SaveData::profiles.size(), 1u);
}

} // namespace
