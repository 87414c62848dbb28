/*
 * Parses short XML texts and checks the node tree that comes out: the order of top-level nodes,
 * child and attribute lookup, the empty results for absent names, and the position given for a
 * broken text. Tests of a good tree start from Parsed(kTexts), so each has a document of its own
 * and keeps it in a local while it walks the nodes. The error test calls XmlDocument::Parse
 * itself, because there the result must hold no document.
 */
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- texts -->
<Texts>
  <Game game_buttonShop="Shop" game_title="Caf&#233; &amp; more"/>
  <Unknown a="1"/>
  <Credits>
    <credit name="One"/>
    <credit name="Two">words</credit>
  </Credits>
</Texts>
)";

XmlDocument Parsed(const char* text)
{
    auto document = XmlDocument::Parse(text);
    EXPECT_TRUE(document) << document.ErrorMessage();
    return std::move(*document);
}

} // namespace

TEST(Xml, TopLevelNodesKeepTheirPlaces)
{
    XmlDocument document = Parsed(kTexts);
    std::vector<XmlNode::Kind> kinds;
    for (XmlNode node : document.Document().Children()) kinds.push_back(node.GetKind());
    EXPECT_EQ(kinds, (std::vector{XmlNode::Kind::Declaration, XmlNode::Kind::Comment, XmlNode::Kind::Element}));
    EXPECT_EQ(document.Root().Name(), "Texts");
    EXPECT_EQ(document.Document().ChildAt(2).Name(), "Texts");
    // The declaration, the comment and the element take places 0 to 2; one past the end gives an
    // empty node, not a failure.
    EXPECT_FALSE(document.Document().ChildAt(3));
}

TEST(Xml, WalksChildrenAndReadsAttributes)
{
    XmlDocument document = Parsed(kTexts);
    XmlNode root = document.Root();
    std::vector<std::string> sections;
    for (XmlNode section : root.Children()) sections.emplace_back(section.Name());
    EXPECT_EQ(sections, (std::vector<std::string>{"Game", "Unknown", "Credits"}));
    EXPECT_EQ(root.ChildCount(), 3u);

    XmlNode game = root.Child("Game");
    EXPECT_EQ(game.Attribute("game_buttonShop").Value(), "Shop");
    // Values come back decoded: character 233 is stored in UTF-8 as the bytes C3 A9, and the amp
    // entity is a plain ampersand.
    EXPECT_EQ(game.Attribute("game_title").Value(), "Caf\xC3\xA9 & more");
    ASSERT_EQ(game.AttributeCount(), 2u);
    EXPECT_EQ(game.AttributeAt(1).Name(), "game_title");
    EXPECT_FALSE(game.AttributeAt(2));

    XmlNode credit = root.Child("Credits").Child("credit");
    EXPECT_EQ(credit.Attribute("name").Value(), "One");
    EXPECT_EQ(credit.NextSibling("credit").Text(), "words");
    EXPECT_FALSE(credit.NextSibling("credit").NextSibling("credit"));
}

TEST(Xml, MissingThingsAreEmptyAllTheWayDown)
{
    XmlDocument document = Parsed(kTexts);
    XmlNode missing = document.Root().Child("Nope").Child("Deeper");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.GetKind(), XmlNode::Kind::None);
    EXPECT_FALSE(missing.Attribute("x"));
    EXPECT_EQ(missing.Attribute("x").Value(), "");
    EXPECT_EQ(missing.ChildCount(), 0u);
    // Equal iterators let a range-for over an absent node run zero times.
    EXPECT_EQ(missing.Children().begin(), missing.Children().end());
}

TEST(Xml, ParseErrorsNameTheirPlace)
{
    // In the first text, offset 8, counted from 0, is the name in the closing tag, which does not
    // match the open b; columns count from 1, hence 9. In the second, the unclosed quote stands
    // after the line break.
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"<a><b></a>", "offset 8 (line 1, column 9)"},
        {"<?xml version=\"1.0\"?>\n<a x=\"1>\n", "line 2"},
        {"", "offset 0"},
    };
    for (const Case& c : cases) {
        auto document = XmlDocument::Parse(c.text);
        ASSERT_FALSE(document) << c.text;
        EXPECT_NE(document.ErrorMessage().find(c.where), std::string::npos) << document.ErrorMessage();
    }
}
