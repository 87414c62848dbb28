/*
 * Checks how the text of a level design is read into groups of cards, and which message a faulty
 * text gives. Good texts go straight to DesignReader::Read, and the tests look at the resulting
 * fields, the source line kept for each card and the flags for keys that were written out. Faulty
 * texts go through ErrorOf, which turns the thrown DesignError into a string that a table of cases
 * can compare. Whether cards fit on the table or overlap is not tested here.
 */
#include "level-compiler/compiler/DesignReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using levels::DesignError;
using levels::DesignReader;
using testing::HasSubstr;

namespace {

constexpr const char* kHeader = "level 3\ncardsCount 30\ngroup\n";

// Zero or fewer times gives an empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Turns a refusal into its message. An accepted text gives "no error", which contains none of the
// expected messages, so a case that should fail but does not is caught. Exceptions of other types
// pass through and fail the test.
std::string ErrorOf(const std::string& text)
{
    try {
        DesignReader::Read(text, "bad.level");
    } catch (const DesignError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(DesignReader, ReadsEveryCardKey)
{
    const auto design = DesignReader::Read(R"(# a comment line
name "Dawn # one"    # the name keeps its '#'
level 12
cardsCount 40
music 2 0 1
deckFixed Qh 10s As
group
card x=-1.5 y=0.25 rot=-12 scale=0.7 z=41 kind=Key money=2 mana=1 freezed=true blocked=1 tied=2 locked=1 wall=3 armor=sd wrapped=true rooted=1 misted=2 burned=true status=Opened forceRotated=true fixed=7c coveredBy=2,0
)",
                                           "ok.level");
    // The '#' inside the quotes belongs to the name, while the one after the closing quote starts
    // a comment.
    EXPECT_EQ(design.name, "Dawn # one");
    EXPECT_EQ(design.level, 12);
    EXPECT_EQ(design.cardsCount, 40);
    EXPECT_EQ(design.music, (std::vector<std::int32_t>{2, 0, 1}));
    ASSERT_EQ(design.deckFixed.size(), 3u);
    // Q reads as 12 and A as 14. The suit letters tested give s = 0 and h = 3 here, and c = 1 for
    // the fixed card further down.
    EXPECT_EQ(design.deckFixed[0].number, 12);
    EXPECT_EQ(design.deckFixed[0].suit, 3);
    EXPECT_EQ(design.deckFixed[1].number, 10);
    EXPECT_EQ(design.deckFixed[1].suit, 0);
    EXPECT_EQ(design.deckFixed[2].number, 14);

    ASSERT_EQ(design.groups.size(), 1u);
    ASSERT_EQ(design.groups[0].cards.size(), 1u);
    const auto& spec = design.groups[0].cards[0];
    EXPECT_EQ(spec.line, 8);
    // The flags tell written values from defaults. The compiler works out z and the links from the
    // geometry when a design does not give them.
    EXPECT_TRUE(spec.zGiven);
    EXPECT_TRUE(spec.linksGiven);
    const auto& c = spec.card;
    // The key z=41 does not go into the position, whose third part stays 0, but into the card's
    // own z below.
    EXPECT_EQ(c.position, (SavedVector{-1.5f, 0.25f, 0}));
    EXPECT_EQ(c.rotation, (SavedVector{0, 0, -12}));
    // The single scale value is used for both width and height, and the third part stays 1.
    EXPECT_EQ(c.scale, (SavedVector{0.7f, 0.7f, 1}));
    EXPECT_EQ(c.z, 41);
    EXPECT_EQ(c.kind, TCardKind::Key);
    EXPECT_EQ(c.money, 2);
    EXPECT_EQ(c.mana, 1);
    EXPECT_TRUE(c.freezed);
    EXPECT_EQ(c.blocked, 1);
    EXPECT_EQ(c.tied, 2);
    EXPECT_EQ(c.locked, 1);
    EXPECT_EQ(c.wall, 3);
    // The two letters of "sd" set the first and third flags between them and leave the others off.
    EXPECT_EQ(c.armor, (TArmor{true, false, true, false}));
    EXPECT_TRUE(c.wrapped);
    EXPECT_EQ(c.rooted, 1);
    EXPECT_EQ(c.misted, 2);
    EXPECT_TRUE(c.burned);
    EXPECT_EQ(c.status, TCardStatus::Opened);
    EXPECT_TRUE(c.forceRotated);
    // The one key fixed=7c sets three fields: the fixed mark, the number and the suit.
    EXPECT_TRUE(c.fixedCard);
    EXPECT_EQ(c.number, 7);
    EXPECT_EQ(c.suit, 1);
    // The links keep the order they were written in and are not sorted.
    EXPECT_EQ(c.blockLinksIndexes, (std::vector<std::int32_t>{2, 0}));
}

TEST(DesignReader, AJokerIsAFixedWildCardOfNumberFifteen)
{
    const auto design = DesignReader::Read(std::string(kHeader) + "card x=0 y=0 kind=Wild fixed=joker\n", "ok.level");
    const auto& c = design.groups[0].cards[0].card;
    EXPECT_EQ(c.kind, TCardKind::Wild);
    EXPECT_TRUE(c.fixedCard);
    // The joker's number lies one above the ace's 14. The text also says kind=Wild, since the
    // compiler refuses a joker on a plain card.
    EXPECT_EQ(c.number, 15);
}

TEST(DesignReader, LayoutsExpandWithTheirCardKeysAndSetChangesOneCard)
{
    const auto design = DesignReader::Read(std::string(kHeader) +
                                               "pile x=1 y=2 count=3 dx=0.5 dy=-0.25 turn=10 rot=5 scale=0.9 money=1\n"
                                               "set 2 money=0 mana=1 x=4\n",
                                           "ok.level");
    const auto& cards = design.groups[0].cards;
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& spec : cards) {
        EXPECT_EQ(spec.line, 4);
        EXPECT_FALSE(spec.zGiven);
        EXPECT_EQ(spec.card.scale.x, 0.9f);
    }
    EXPECT_EQ(cards[0].card.position, (SavedVector{1, 2, 0}));
    // Each step adds dx and dy: 1 + 0.5 = 1.5 and 2 - 0.25 = 1.75.
    EXPECT_EQ(cards[1].card.position, (SavedVector{1.5f, 1.75f, 0}));
    // The turn is laid around rot: card 0 gets 5 - 10 = -5 and card 1 gets 5 + 10 = 15.
    EXPECT_EQ(cards[0].card.rotation.z, -5);
    EXPECT_EQ(cards[1].card.rotation.z, 15);
    EXPECT_EQ(cards[1].card.money, 1);
    // "set" replaces the pile's money=1 with 0, adds mana, and moves x from the 2 that the pile's
    // steps give to 4. Indexes count from 0 within the group.
    EXPECT_EQ(cards[2].card.money, 0);
    EXPECT_EQ(cards[2].card.mana, 1);
    EXPECT_EQ(cards[2].card.position.x, 4);
}

TEST(DesignReader, ErrorsNameTheFileTheLineAndTheFault)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {std::string(kHeader) + "card x=0 y=0 monye=1\n", "bad.level:4: unknown key 'monye' for 'card'"},
        {std::string(kHeader) + "card x=0 y=0 money=lots\n", "bad.level:4: bad value 'lots' for 'money'"},
        {std::string(kHeader) + "card x=0 y=0 money=1.5\n", "bad.level:4: bad value '1.5' for 'money'"},
        {std::string(kHeader) + "card x=0 y=0 money=-1\n", "bad.level:4: bad value '-1' for 'money'"},
        // Counters end where the game's limits and the card's pictures do.
        {std::string(kHeader) + "card x=0 y=0 mana=21\n",
         "bad.level:4: bad value '21' for 'mana': expected a whole number 0..20"},
        {std::string(kHeader) + "card x=0 y=0 blocked=4\n",
         "bad.level:4: bad value '4' for 'blocked': expected a whole number 0..3"},
        {std::string(kHeader) + "card x=0 y=0 wall=6\n",
         "bad.level:4: bad value '6' for 'wall': expected a whole number 0..5"},
        {std::string(kHeader) + "card x=0 y=nan\n", "bad.level:4: bad value 'nan' for 'y'"},
        {std::string(kHeader) + "card x=0 y=0 kind=Sword\n",
         "bad.level:4: bad value 'Sword' for 'kind': expected one of Default"},
        {std::string(kHeader) + "card x=0 y=0 status=DeckOpened\n", "bad.level:4: bad value 'DeckOpened' for 'status'"},
        {std::string(kHeader) + "card x=0 y=0 fixed=1h\n", "bad.level:4: bad value '1h' for 'fixed'"},
        {std::string(kHeader) + "card x=0 y=0 armor=sx\n", "bad.level:4: bad value 'sx' for 'armor'"},
        {std::string(kHeader) + "card x=0 y=0 freezed=yes\n", "bad.level:4: bad value 'yes' for 'freezed'"},
        {std::string(kHeader) + "card x=0 y=0 coveredBy=1,,2\n", "bad.level:4: bad value '' for 'coveredBy'"},
        {std::string(kHeader) + "card x=0 y=0 x=1\n", "bad.level:4: 'x' given twice"},
        {std::string(kHeader) + "card x=0\n", "bad.level:4: 'card' needs x= and y="},
        {std::string(kHeader) + "card x=0 y\n", "bad.level:4: expected key=value, found 'y'"},
        {std::string(kHeader) + "peaks x=0 y=0 rows=3 count=4\n", "bad.level:4: unknown key 'count' for 'peaks'"},
        {std::string(kHeader) + "pile x=0 y=0 count=3 z=5\n", "bad.level:4: unknown key 'z' for 'pile'"},
        {std::string(kHeader) + "pyramid x=0 y=0\n", "bad.level:4: 'pyramid' needs rows="},
        {std::string(kHeader) + "card x=0 y=0\nset 1 money=1\n",
         "bad.level:5: bad value '1' for 'set': expected a whole number 0..0"},
        {std::string(kHeader) + "shuffle\n", "bad.level:4: unknown statement 'shuffle'"},
        {"level 1\ncardsCount 30\ncard x=0 y=0\n", "bad.level:3: 'card' before the first 'group'"},
        {"level 1\ncardsCount 209\n", "bad.level:2: bad value '209' for 'cardsCount': expected a whole number 1..208"},
        {"level 1\nlevel 2\n", "bad.level:2: 'level' given twice"},
        {"level 280\n", "bad.level:1: bad value '280' for 'level'"},
        {"cardsCount 30\ngroup\ncard x=0 y=0\n", "bad.level: no 'level' statement"},
        {std::string(kHeader) + "card x=0 y=0\ngroup\n", "bad.level:5: a group without cards"},
        // Refused at the card too many, before the compiler's work grows with their square.
        {kHeader + Repeat("card x=0 y=0\n", 201), "bad.level:204: more than the 200 table cards a level can hold"},
    };
    // The expected text may be just the start of the message, as with the list of kinds after
    // "Default". EXPECT goes on after a failure, so one run reports every faulty case.
    for (const auto& c : cases) EXPECT_THAT(ErrorOf(c.text), HasSubstr(c.expected)) << c.text;
}
