/*
 * Pins how text records are filled from a pair of XML documents, with the words in one and the
 * layout in the other, joined by section and key. Many tests pass small inline documents through
 * Load and read the static records; the file tests go through LoadTexts and a temporary data
 * folder instead. The helpers for alignment, placeholders and labels are checked too. Some records
 * keep what they held when a later load leaves them out, so the fixture resets the statics before
 * and after each test.
 */
#include "ui/text/s_TextData.h"

#include "GermanLocale.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using platform::TextAlignment;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string Doc(const std::string& body)
{
    // The brackets matter: they build a std::string first, and a plain C string can be joined to
    // that but not to another C string.
    return kDeclaration + ("<texts>" + body + "</texts>");
}

class TextDataTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Statics::ResetAll(); }
    void TearDown() override { platform::Statics::ResetAll(); }

    // Returns void because the ASSERT macros need it. A failed assert leaves only this function,
    // and the calling test runs on.
    static void Load(const std::string& text, const std::string& params)
    {
        ASSERT_TRUE(s_TextData::LoadTextsFrom(Doc(text), Doc(params)).Ok());
    }
};

TEST_F(TextDataTest, PlainTextsAndButtonsTakeWordsAndLayoutFromEitherDocument)
{
    Load(R"(<Game game_comboText="Combo" bs_buttonMap="Map"/>)",
         R"(<Game><bs_buttonMap template="3" fontSize="14.5"><buttonScale X="2"/><textOffSet Y="0.5"/></bs_buttonMap>
                  <bs_nextLocation alignmentX="0" alignmentY="2" wordWrap="FALSE"/></Game>)");
    // Words with no parameters keep the layout they had: zero scale on a fresh record.
    EXPECT_EQ(s_TextData::game_comboText.text, "Combo");
    EXPECT_EQ(s_TextData::game_comboText.textScale, Vector3(0, 0, 0));
    const txt_Button& map = s_TextData::bs_buttonMap;
    EXPECT_EQ(map.text, "Map");
    EXPECT_EQ(map.templateNumber, 3);
    EXPECT_EQ(map.fontSize, 14.5f);
    // Once a record has a parameter element, whatever the element leaves out gets a default: X
    // alone gives (2, 1, 1) for the scale, Y alone gives (0, 0.5) for the offset, and the text
    // scale, not mentioned, becomes (1, 1, 1). A record with no element at all stays at zero
    // scale, as above.
    EXPECT_EQ(map.buttonScale, Vector3(2, 1, 1));
    EXPECT_EQ(map.textOffSet, Vector2(0, 0.5f));
    EXPECT_EQ(map.textScale, Vector3(1, 1, 1));
    // Parameters with no words: an empty text, laid out.
    EXPECT_EQ(s_TextData::bs_nextLocation.text, "");
    // X picks the column and Y the row: 0 is left and 2 is lower.
    EXPECT_EQ(s_TextData::Aligment(s_TextData::bs_nextLocation.alignmentX, s_TextData::bs_nextLocation.alignmentY),
              TextAlignment::LowerLeft);
    EXPECT_FALSE(s_TextData::bs_nextLocation.wordWrap);
}

TEST_F(TextDataTest, AttributesThatDoNotReadGiveTheirDefaults)
{
    struct Case {
        const char* attributes;
        float fontSize;
        bool wordWrap;
        float height;
    };
    // Unreadable or absent values fall back to font size 12, wrapping on and height 0.5. Only the
    // word false, in any of the letter cases tried here, turns wrapping off. Heights are held
    // between 0.17 and 1, so 2 becomes 1, 0.1 becomes 0.17 and 0.4 stays. A decimal comma, as in
    // 14,5, does not read as a number.
    const Case cases[] = {
        {R"(fontSize="abc" wordWrap="no")", 12, true, 0.5f},
        {R"(fontSize="14.5" wordWrap="False" height="2")", 14.5f, false, 1},
        {R"(fontSize="14,5" wordWrap="TRUE" height="0.1")", 12, true, 0.17f},
        {R"(fontSize="" height="0.4")", 12, true, 0.4f},
    };
    for (const Case& c : cases) {
        // Each row starts from fresh records, so a value left over from the row before cannot pass
        // for a default.
        platform::Statics::ResetAll();
        Load(R"(<Messages msg_exit="Leave?"/>)", std::string("<Messages><msg_exit ") + c.attributes + "/></Messages>");
        const txt_Message& exit = s_TextData::msg_exit;
        EXPECT_EQ(exit.text, "Leave?") << c.attributes;
        EXPECT_EQ(exit.fontSize, c.fontSize) << c.attributes;
        EXPECT_EQ(exit.wordWrap, c.wordWrap) << c.attributes;
        EXPECT_FLOAT_EQ(exit.height, c.height) << c.attributes;
        // With a parameter element present the missing offset reads as (0, 0), not the (1, 1) that
        // an untouched message holds.
        EXPECT_EQ(exit.offSet, Vector2(0, 0)) << c.attributes;
    }
}

TEST_F(TextDataTest, AMessageWithoutParametersKeepsWhatItHeld)
{
    Load(R"(<Messages msg_exit="Leave?" msg_replay="Again?"/>)", R"(<Messages><msg_replay/></Messages>)");
    // Unlike plain texts and buttons, a message takes not even its words when its parameters are
    // missing; height and offset stay as a fresh record has them.
    EXPECT_EQ(s_TextData::msg_exit.text, "");
    EXPECT_EQ(s_TextData::msg_exit.height, 0.6f);
    EXPECT_EQ(s_TextData::msg_exit.offSet, Vector2(1, 1));
    EXPECT_EQ(s_TextData::msg_replay.text, "Again?");

    // There is no reset between the two loads on purpose: the words are new, but without a
    // msg_replay element the earlier message stands.
    Load(R"(<Messages msg_replay="Once more?"/>)", R"(<Messages/>)");
    EXPECT_EQ(s_TextData::msg_replay.text, "Again?");
}

TEST_F(TextDataTest, NumberedListsStopAtTheirFirstGap)
{
    // tut_level_0_2 is absent, so reading stops after two entries and tut_level_0_3 is not
    // reached, although both documents hold it. Dialogs have two numbers, the dialog and its line,
    // and the same rule applies to both: with no dialog 2, dialog_3_0 is left out.
    Load(R"(<Tutorial tut_level_0_0="a" tut_level_0_1="b" tut_level_0_3="d"/>
            <Dialogs dialog_0_0="x" dialog_0_1="y" dialog_1_0="z" dialog_3_0="never"/>)",
         R"(<Tutorial><tut_level_0_0 template="4"/><tut_level_0_1/><tut_level_0_3/></Tutorial>
            <Dialogs><dialog_0_0/><dialog_0_1><offSet X="2"/></dialog_0_1><dialog_1_0/><dialog_3_0/></Dialogs>)");
    ASSERT_EQ(s_TextData::tut_level_0.size(), 2u);
    EXPECT_EQ(s_TextData::tut_level_0[0].templateNumber, 4);
    EXPECT_EQ(s_TextData::tut_level_0[1].text, "b");
    // An entry whose element names no template gets number 2.
    EXPECT_EQ(s_TextData::tut_level_0[1].templateNumber, 2);
    ASSERT_EQ(s_TextData::dialogs.size(), 2u);
    EXPECT_EQ(s_TextData::dialogs[0].size(), 2u);
    EXPECT_EQ(s_TextData::dialogs[0][1].offSet, Vector2(2, 0));
    EXPECT_EQ(s_TextData::dialogs[1][0].text, "z");
    // A list is read afresh: a later document with fewer entries shortens it.
    Load(R"(<Tutorial tut_level_0_0="only"/>)", R"(<Tutorial><tut_level_0_0/></Tutorial>)");
    ASSERT_EQ(s_TextData::tut_level_0.size(), 1u);
    EXPECT_EQ(s_TextData::tut_level_0[0].text, "only");
}

TEST_F(TextDataTest, WordsCreditsAndUnknownSections)
{
    Load(R"(<Words player="Player" loading="Loading" version="Version"/>
            <Nonsense game_comboText="no"/>
            <Credits credits_buttonClose="Close">
              <credit title="Art" b="Bea" a="Al"/><credit z="Zed" title="Code"/>
            </Credits>)",
         R"(<Credits><credits_buttonClose/></Credits>)");
    EXPECT_EQ(s_TextData::player, "Player");
    EXPECT_EQ(s_TextData::version, "Version");
    // The key is a known one, but it stood under an unknown section; a record is matched by
    // section and key together.
    EXPECT_EQ(s_TextData::game_comboText.text, "");
    EXPECT_EQ(s_TextData::credits_buttonClose.text, "Close");
    ASSERT_EQ(s_TextData::credits.size(), 2u);
    EXPECT_EQ(s_TextData::credits[0].title, "Art");
    // The title is found by its name wherever it stands, and the other attributes give the names
    // in document order. So b comes before a here, and in the second credit z may come before the
    // title.
    EXPECT_EQ(s_TextData::credits[0].names, (std::vector<std::string>{"Bea", "Al"}));
    EXPECT_EQ(s_TextData::credits[1].title, "Code");
    EXPECT_EQ(s_TextData::credits[1].names, (std::vector<std::string>{"Zed"}));
}

TEST_F(TextDataTest, ASectionWithoutParametersIsLoggedAndTheRestLoads)
{
    std::vector<std::string> logged;
    // The sink writes to a local vector, so the old sink has to be back before the test returns.
    // The assert inside Load cannot skip that, as it leaves only Load.
    auto saved = platform::Log::SetSink([&](platform::LogLevel, std::string_view m) { logged.emplace_back(m); });
    Load(R"(<Game bs_buttonMap="Map"/><IGM igm_buttonMap="Map"/><Messages msg_exit="Leave?"/>)",
         R"(<IGM><igm_buttonMap fontSize="20"/></IGM>)");
    platform::Log::SetSink(std::move(saved));
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Map");
    // The button has its words but no layout, while the message in the same position below stays
    // empty. Each of the two sections without parameters is logged once, in document order.
    EXPECT_EQ(s_TextData::bs_buttonMap.textScale, Vector3(0, 0, 0));
    EXPECT_EQ(s_TextData::igm_buttonMap.fontSize, 20);
    EXPECT_EQ(s_TextData::msg_exit.text, "");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("Game"), std::string::npos);
    EXPECT_NE(logged[1].find("Messages"), std::string::npos);
}

TEST_F(TextDataTest, DocumentsWithoutADeclarationOrNotWellFormed)
{
    // The root's name is free, t and p here; only the sections under it count.
    ASSERT_TRUE(
        s_TextData::LoadTextsFrom(R"(<t><Game bs_buttonMap="Map"/></t>)", R"(<p><Game><bs_buttonMap/></Game></p>)"));
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Map");
    // The words are well formed and only the parameters are broken, yet the button keeps Map: a
    // failed load changes no record, whichever of the two documents is at fault.
    EXPECT_FALSE(s_TextData::LoadTextsFrom(R"(<t><Game bs_buttonMap="Other"/></t>)", "<p><Game>"));
    EXPECT_FALSE(s_TextData::LoadTextsFrom("<t", R"(<p/>)"));
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Map");
}

TEST_F(TextDataTest, FixedCollectionsAreMadeFreshOnEachLoad)
{
    Load(R"(<Awards award_3_name="Builder" award_4_name="Gardener"/>)",
         R"(<Awards><award_3_name fontSize="30"/><award_4_name fontSize="30"/></Awards>)");
    EXPECT_EQ(s_TextData::awardsNames[3].text, "Builder");
    // Neither award is complete this time. The third has words only and goes back to font size 12
    // from 30; the fourth has parameters only and loses its words. Nothing of the first load may
    // shine through.
    Load(R"(<Awards award_3_name="Mason"/>)", R"(<Awards><award_4_name/></Awards>)");
    EXPECT_EQ(s_TextData::awardsNames[3].text, "Mason");
    EXPECT_EQ(s_TextData::awardsNames[3].fontSize, 12);
    EXPECT_EQ(s_TextData::awardsNames[4].text, "");
}

TEST(TextData, AlignmentPicksRowAndColumn)
{
    // The first argument is the column and the second the row, each from 0 to 2; anything outside
    // that range gives None.
    EXPECT_EQ(s_TextData::Aligment(0, 0), TextAlignment::UpperLeft);
    EXPECT_EQ(s_TextData::Aligment(1, 1), TextAlignment::MiddleCenter);
    EXPECT_EQ(s_TextData::Aligment(2, 1), TextAlignment::MiddleRight);
    EXPECT_EQ(s_TextData::Aligment(1, 2), TextAlignment::LowerCenter);
    for (auto [x, y] : {std::pair{3, 1}, {1, 3}, {-1, 0}, {0, -1}})
        EXPECT_EQ(s_TextData::Aligment(x, y), TextAlignment::None);
    EXPECT_EQ(s_TextData::Format("Level {0} of {0}", "12"), "Level 12 of 12");
    EXPECT_EQ(s_TextData::Format("no place", "12"), "no place");
}

TEST_F(TextDataTest, ApplyingATextTwiceLeavesTheLabelWhereTheFirstPutIt)
{
    platform::Runtime runtime;
    auto* object = platform::GameObject::Create("label");
    object->transform().SetLocalPosition({1, 2, 3});
    auto* label = object->AddComponent<platform::TextLabel>();
    txt_Text text;
    text.text = "Hello";
    text.fontSize = 30;
    // Outside 0 to 2, so the label's alignment must come out as None.
    text.alignmentX = 3;
    text.wordWrap = false;
    text.textOffSet = {0.5f, -1};
    text.textScale = {2, 2, 1};
    s_TextData::AssignText(*object, text);
    // The offset must be counted from the label's original place: (1, 2) plus (0.5, -1) is (1.5,
    // 1). Adding it to the current place would give (2, 0) after this second call. The third
    // argument replaces the record's own words.
    s_TextData::AssignText(*object, text, "Hello, Ann");
    EXPECT_EQ(object->transform().localPosition(), Vector3(1.5f, 1, 3));
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(label->text(), "Hello, Ann");
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(label->alignment(), TextAlignment::None);
    EXPECT_FALSE(label->wordWrap());
}

// Decimals read with a point whatever the process's locale.
class TextDataGerman : public GermanLocale {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        GermanLocale::SetUp();
    }
};

TEST_F(TextDataGerman, DecimalsKeepTheirPoint)
{
    if (active.empty()) GTEST_SKIP() << "no German locale on this system and none could be built";
    // Proves that the comma locale is really in force; without it the checks below would pass for
    // any parser.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_TRUE(s_TextData::LoadTextsFrom(
        Doc(R"(<Messages msg_exit="x"/>)"),
        Doc(R"(<Messages><msg_exit fontSize="14.5" height="0.25"><textScale X="0.75"/></msg_exit></Messages>)")));
    // A parser that follows the locale would stop at the point and give 14. The three fractions
    // are exact in binary, so plain equality is enough.
    EXPECT_EQ(s_TextData::msg_exit.fontSize, 14.5f);
    EXPECT_EQ(s_TextData::msg_exit.height, 0.25f);
    EXPECT_EQ(s_TextData::msg_exit.textScale, Vector3(0.75f, 1, 1));
}

// A data folder of our own with a built-in English pair, and the environment's language.
class TextFilesTest : public TextDataTest {
protected:
    void SetUp() override
    {
        TextDataTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("velmoria-text-" + std::to_string(::getpid()));
        common = root / "Resources/tData/Common";
        std::filesystem::create_directories(common);
        platform::Paths::SetGameDataFolder(root);
        // The machine's own language must not decide the result, so the variables are saved and
        // then cleared. Those that were not set are not saved, and so stay unset after the test.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
            ::unsetenv(name);
        }
    }
    void TearDown() override
    {
        // Cleared first, because a variable set by the test but absent before it would otherwise
        // outlive the test.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
        for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
        platform::Paths::Reset();
        std::filesystem::remove_all(root);
        TextDataTest::TearDown();
    }
    void Write(const std::string& name, const std::string& content)
    {
        ASSERT_TRUE(platform::Files::WriteText(common / name, content).Ok());
    }

    std::filesystem::path root;
    std::filesystem::path common;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(TextFilesTest, TheLanguageComesFromTheOptionThenTheEnvironment)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* option;
        const char* code;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The part before the underscore names
    // the language, so de_AT gives de. French has no table and falls back to en. In the last row
    // the option de beats ru_RU.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},  {"ru_RU.UTF-8", "de_DE", "de_DE", nullptr, "ru"},
        {"", "de_AT.UTF-8", "ru_RU", nullptr, "de"}, {nullptr, nullptr, "fr_FR.UTF-8", nullptr, "en"},
        {"ru_RU", nullptr, nullptr, "de", "de"},
    };
    for (const Case& c : cases) {
        const std::pair<const char*, const char*> vars[] = {
            {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        for (auto [name, value] : vars) {
            // A null stands for an unset variable. It must be removed, or the value of the row
            // before would still count.
            if (value) ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
        s_TextData::debugLanguage = c.option ? c.option : "";
        EXPECT_EQ(s_TextData::GetLocalizationFileName(), c.code)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(TextFilesTest, LooseFilesOverrideOnceAndBorrowTheBuiltInParameters)
{
    s_TextData::debugLanguage = "en";
    s_TextData::loadLocalizationFromExternalFile = true;
    // The built-in pair is named after the language, en.xml and en_prms.xml; text.xml and
    // text_prms.xml are the loose pair that goes over it.
    Write("en.xml", Doc(R"(<Game bs_buttonMap="Map" bs_buttonBuy="Buy"/>)"));
    Write("en_prms.xml", Doc(R"(<Game><bs_buttonMap fontSize="20"/><bs_buttonBuy fontSize="22"/></Game>)"));
    // No declaration: the document element is the root all the same.
    Write("text.xml", R"(<mine><Game bs_buttonMap="Karte"/></mine>)");
    s_TextData::LoadTexts();
    ASSERT_TRUE(s_TextData::textWereLoaded);
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Karte");
    // The words are from the loose file, but as that has no parameters yet, the 20 comes from the
    // built-in ones.
    EXPECT_EQ(s_TextData::bs_buttonMap.fontSize, 20);
    // The loose file replaces the whole section it holds.
    EXPECT_EQ(s_TextData::bs_buttonBuy.text, "");

    Write("text.xml", R"(<mine><Game bs_buttonMap="Plan"/></mine>)");
    Write("text_prms.xml", R"(<mine><Game><bs_buttonMap fontSize="40"/></Game></mine>)");
    // The texts are already loaded, so this call changes nothing, though both loose files now say
    // something else: Plan and 40.
    s_TextData::LoadTexts();
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Karte");
    EXPECT_EQ(s_TextData::bs_buttonMap.fontSize, 20);
}

TEST_F(TextFilesTest, AMissingOrDamagedBuiltInPairLoadsNothingAndIsTriedAgain)
{
    s_TextData::debugLanguage = "en";
    Write("en.xml", Doc(R"(<Game bs_buttonMap="Map"/>)"));
    // Words without their parameter file are not enough. The flag stays false, and the same call
    // can therefore be made again once the files are in order.
    s_TextData::LoadTexts();
    EXPECT_FALSE(s_TextData::textWereLoaded);
    Write("en_prms.xml", "<texts><Game>");
    s_TextData::LoadTexts();
    EXPECT_FALSE(s_TextData::textWereLoaded);
    // The word file was good both times, but nothing is taken from it while its partner does not
    // parse.
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "");
    Write("en_prms.xml", Doc("<Game><bs_buttonMap/></Game>"));
    s_TextData::LoadTexts();
    EXPECT_TRUE(s_TextData::textWereLoaded);
    EXPECT_EQ(s_TextData::bs_buttonMap.text, "Map");
}

} // namespace
