/*
 * Checks the game's language tables against the code that reads them and the font that draws them,
 * once for each language in kLanguages. SetUp keeps both documents of a language as raw text and
 * also loads them into the static records of s_TextData. One test then compares the keys of
 * documents and code in both directions, the other looks for a glyph for the letters in use. The
 * statics are reset around each test, so one language's words cannot stand in for another's.
 */
#include "ui/text/s_TextData.h"

#include "platform/io/Resources.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Statics.h"
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using platform::XmlDocument;
using platform::XmlNode;
using TextKey = s_TextData::TextKey;

namespace {

// The game's own tables, one language at a time.
class ShippedTexts : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        const std::string language(GetParam());
        // A failed read becomes an empty string here, and the asserts below report it with the
        // language's name.
        text = platform::Resources::ReadText(s_TextData::TextResource(language)).ValueOr({});
        params = platform::Resources::ReadText(s_TextData::ParamsResource(language)).ValueOr({});
        ASSERT_FALSE(text.empty()) << language;
        ASSERT_FALSE(params.empty()) << language;
        ASSERT_TRUE(s_TextData::LoadTextsFrom(text, params).Ok());
    }
    void TearDown() override { platform::Statics::ResetAll(); }

    std::string text;
    std::string params;
};

// Every text key of a document: the attributes of the text file's sections (the credit blocks
// and the Words aside), or the elements of the parameter file's sections.
std::set<TextKey> KeysOf(const std::string& document, bool attributes)
{
    std::set<TextKey> keys;
    const auto doc = XmlDocument::Parse(document);
    // A document that does not parse gives an empty set, so its keys then show up as missing in
    // the comparison.
    if (!doc) return keys;
    for (XmlNode section : doc->Root().Children()) {
        if (!section.IsElement() || section.Name() == "Words") continue;
        const std::string name(section.Name());
        if (attributes) {
            // Both forms give the same pair: the attribute in <Game bs_buttonMap="Map"/> and the
            // element in <Game><bs_buttonMap/></Game> each become Game, bs_buttonMap. That lets
            // one set of read keys serve both files.
            for (std::size_t i = 0; i < section.AttributeCount(); ++i)
                keys.insert({name, std::string(section.AttributeAt(i).Name())});
        } else {
            for (XmlNode key : section.Children())
                if (key.IsElement()) keys.insert({name, std::string(key.Name())});
        }
    }
    return keys;
}

TEST_P(ShippedTexts, EveryKeyIsReadAndEveryReadKeyIsThere)
{
    const auto read = s_TextData::KeysRead();
    const std::set<TextKey> readSet(read.begin(), read.end());
    for (const auto* document : {&text, &params}) {
        const std::set<TextKey> inFile = KeysOf(*document, document == &text);
        for (const TextKey& key : inFile)
            EXPECT_TRUE(readSet.count(key)) << "not read: " << key.section << "/" << key.key;
        for (const TextKey& key : readSet)
            EXPECT_TRUE(inFile.count(key))
                << (document == &text ? "no words: " : "no parameters: ") << key.section << "/" << key.key;
    }
    // A numbered list ends at its first gap, so one without its first entry loads as empty and the
    // load still succeeds. Hence the separate check.
    for (const auto* list :
         {&s_TextData::tut_map_0, &s_TextData::tut_level_0, &s_TextData::tut_building_0, &s_TextData::tut_level_122})
        EXPECT_FALSE(list->empty());
    EXPECT_FALSE(s_TextData::dialogs.empty());
    EXPECT_FALSE(s_TextData::credits.empty());
    EXPECT_FALSE(s_TextData::player.empty());
}

TEST_P(ShippedTexts, TheFontDrawsEveryLetter)
{
    // The check itself can tell: Latin and Cyrillic are there, Han is not.
    ASSERT_TRUE(platform::Fonts::HasGlyph(U'Ж'));
    ASSERT_FALSE(platform::Fonts::HasGlyph(U'\x4E00'));
    // A set, so a missing letter is reported once per language however many texts use it.
    std::set<char32_t> missing;
    const auto check = [&](std::string_view words) {
        for (char32_t code : platform::DecodeUtf8(words))
            if (!platform::Fonts::HasGlyph(code)) missing.insert(code);
    };
    s_TextData::ForEachText([&](std::string_view key, const txt_Text& record) {
        EXPECT_FALSE(record.text.empty()) << key;
        check(record.text);
    });
    for (const txt_Credit& credit : s_TextData::credits) {
        check(credit.title);
        for (const std::string& name : credit.names) check(name);
    }
    for (const std::string* word : {&s_TextData::player, &s_TextData::loading, &s_TextData::version}) check(*word);
    // The cast prints the code as a number, so a missing Ж would read U+416.
    for (char32_t code : missing) ADD_FAILURE() << "no glyph for U+" << std::hex << static_cast<unsigned>(code);
}

// The language becomes the end of the test's name, where GoogleTest wants unique names of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts, ::testing::ValuesIn(s_TextData::kLanguages),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
