#include "level-compiler/compiler/CardRect.h"
#include "level-compiler/compiler/DesignReader.h"
#include "level-compiler/compiler/LevelCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using levels::CardRect;
using levels::DesignError;
using levels::DesignReader;
using levels::LevelCompiler;
using testing::ElementsAre;
using testing::HasSubstr;
using Links = std::vector<std::int32_t>;

namespace {

s_levelData CompileText(const std::string& body, int cardsCount = 40)
{
    return LevelCompiler::Compile(
        DesignReader::Read("level 7\ncardsCount " + std::to_string(cardsCount) + "\n" + body, "test.level"));
}

std::string ErrorOf(const std::string& body, int cardsCount = 40)
{
    try {
        CompileText(body, cardsCount);
    } catch (const DesignError& e) {
        return e.what();
    }
    return "no error";
}

const std::vector<s_cardData>& Group(const s_levelData& level, std::size_t g)
{
    return *(*level.cards)[g];
}

Links LinksOf(const s_levelData& level, std::size_t g, std::size_t i)
{
    return *Group(level, g)[i].blockLinksIndexes;
}

s_cardData CardAt(float x, float y, float rot = 0, float scale = 1)
{
    s_cardData card;
    card.position = {x, y, 0};
    card.rotation = {0, 0, rot};
    card.scale = {scale, scale, 1};
    return card;
}

} // namespace

TEST(CardRect, OverlapFollowsTheTurnedAndScaledOutline)
{
    struct Case {
        const char* what;
        s_cardData a, b;
        bool overlap;
    };
    // A card is 1.6 x 2.24 at scale 1.
    const Case cases[] = {
        {"side by side with a gap", CardAt(0, 0), CardAt(1.7f, 0), false},
        {"edges touching", CardAt(0, 0), CardAt(1.6f, 0), false},
        {"sharing a strip", CardAt(0, 0), CardAt(1.5f, 0), true},
        {"a row above, half a card across", CardAt(0, 0), CardAt(0.8f, 1.1f), true},
        {"clear at scale 0.5 where scale 1 would overlap", CardAt(0, 0, 0, 0.5f), CardAt(1.2f, 0, 0, 0.5f), false},
        // The boxes around these two overlap, the cards do not.
        {"turned corners passing each other", CardAt(0, 0, 45), CardAt(1.95f, 1.95f, 45), false},
        // Only the turned card's own edges separate these two.
        {"an upright card beside a turned one", CardAt(0, 0), CardAt(1.9f, 1.9f, 45), false},
        {"a turn that reaches the neighbour", CardAt(0, 0, 90), CardAt(1.85f, 0), true},
    };
    for (const auto& c : cases) {
        const auto a = CardRect::Of(c.a);
        const auto b = CardRect::Of(c.b);
        EXPECT_EQ(a.Overlaps(b, LevelCompiler::kOverlapDepth), c.overlap) << c.what;
        EXPECT_EQ(b.Overlaps(a, LevelCompiler::kOverlapDepth), c.overlap) << c.what;
    }
}

TEST(LevelCompiler, GeometryLinksEachCardToExactlyTheCardsLyingOnIt)
{
    // Two rows of a pyramid: the lower row lies on top; its middle card is clear of both ends.
    const auto level = CompileText("group\npyramid x=0 y=0 rows=3 dx=1.4 dy=1 scale=0.8\n"
                                   "group\npile x=6 y=2 count=3 dx=0.3 dy=-0.3\n");
    // Pyramid order: tip 0, row 1 = 1, 2, base = 3, 4, 5.
    EXPECT_THAT(LinksOf(level, 0, 0), ElementsAre(1, 2));
    EXPECT_THAT(LinksOf(level, 0, 1), ElementsAre(3, 4));
    EXPECT_THAT(LinksOf(level, 0, 2), ElementsAre(4, 5));
    for (std::size_t i = 3; i < 6; ++i) EXPECT_TRUE(LinksOf(level, 0, i).empty()) << i;
    // A pile: each card lies on every card below it.
    EXPECT_THAT(LinksOf(level, 1, 0), ElementsAre(1, 2));
    EXPECT_THAT(LinksOf(level, 1, 1), ElementsAre(2));
    EXPECT_TRUE(LinksOf(level, 1, 2).empty());

    // Drawing order runs through the whole level in steps of two, and everything starts closed.
    int z = 1;
    for (std::size_t g = 0; g < 2; ++g) {
        for (const auto& card : Group(level, g)) {
            EXPECT_EQ(card.z, z);
            EXPECT_EQ(card.status, TCardStatus::Closed);
            z += 2;
        }
    }
}

TEST(LevelCompiler, GivenZAndLinksOverrideTheGeometry)
{
    // The first card is given the higher z, so it lies on the one written after it; the third
    // card touches nothing but is linked as written, in that order.
    const auto level = CompileText("group\ncard x=0 y=0 z=20\ncard x=0.5 y=0 z=10\ncard x=4 y=0 coveredBy=1,0\n");
    EXPECT_TRUE(LinksOf(level, 0, 0).empty());
    EXPECT_THAT(LinksOf(level, 0, 1), ElementsAre(0));
    EXPECT_THAT(LinksOf(level, 0, 2), ElementsAre(1, 0));
    // A card without its own z still lies on everything written before it.
    EXPECT_GT(Group(level, 0)[2].z, 20);
}

TEST(LevelCompiler, WritesTheLevelRecord)
{
    const auto level = CompileText("deckFixed 2s\ngroup\ncard x=0 y=0 rot=10 scale=0.9 money=2 mana=1\n", 25);
    EXPECT_EQ(level.cardsCount, 25);
    EXPECT_EQ(level.testLevel, 7);
    EXPECT_EQ(level.music, (std::vector<std::int32_t>{0, 0, 1}));
    ASSERT_TRUE(level.deckFixedCards);
    ASSERT_EQ(level.deckFixedCards->size(), 1u);
    EXPECT_EQ((*level.deckFixedCards)[0].number, 2);
    EXPECT_FALSE(level.spider.enabled);
    EXPECT_FALSE(level.roots.enabled);
    EXPECT_FALSE(level.mists.enabled);
    const auto& card = Group(level, 0)[0];
    EXPECT_EQ(card.rotation, (SavedVector{0, 0, 10}));
    EXPECT_EQ(card.scale, (SavedVector{0.9f, 0.9f, 1}));
    EXPECT_EQ(card.money, 2);
    EXPECT_EQ(card.mana, 1);
    EXPECT_EQ(LevelCompiler::ResourcePath(45), std::filesystem::path("Locations/Location_1/45.bytes"));
}

TEST(LevelCompiler, RefusesLayoutsTheTableCannotShow)
{
    struct Case {
        std::string body;
        int cardsCount;
        std::string expected;
    };
    const Case cases[] =
        {
            {"group\ncard x=0 y=0\ncard x=9 y=0\n", 40,
             "test.level:5: card 1 of group 0: reaches outside the table: x 8.36..9.64"},
            {"group\ncard x=0 y=-1.5\n", 40, "test.level:4: card 0 of group 0: reaches outside the table"},
            {"group\ncard x=0 y=4.6\n", 40, "test.level:4: card 0 of group 0: reaches outside the table"},
            // Level with the edge, but turned: its corners reach out.
            {"group\ncard x=8.8 y=0 rot=30\n", 40, "test.level:4: card 0 of group 0: reaches outside the table"},
            {"group\ncard x=0 y=0\ncard x=3 y=0 coveredBy=0,2\n", 40,
             "test.level:5: card 1 of group 0: coveredBy names card 2, but group 0 has cards 0..1"},
            {"group\ncard x=0 y=0 coveredBy=0\n", 40, "test.level:4: card 0 of group 0: coveredBy names card 0"},
            {"group\ncard x=0 y=0 z=5\ncard x=0.5 y=0 z=5\n", 40,
             "test.level:5: card 1 of group 0: overlaps card 0 at the same z 5"},
            {"group\ncard x=0 y=0\ngroup\ncard x=1 y=0.5\n", 40,
             "test.level:6: card 0 of group 1: overlaps card 0 of group 0; cards of different groups must not touch"},
            // A joker is a wild card; a plain card cannot be one.
            {"group\ncard x=0 y=0 fixed=joker\n", 40, "test.level:4: card 0 of group 0: is a joker"},
            // Walls and keys borrow a value, so three plain cards need a deck of at least one more.
            {"group\npile x=0 y=0 count=3\ncard x=4 y=0 kind=Key\ncard x=-4 y=0 wall=2\n", 3,
             "test.level:2: cardsCount 3 leaves no deck: the table cards take 3 values"},
            // More cards than the game lays out, stacked in one group: refused at the pile too many.
            {"group\n" +
                 [] {
        std::string piles;
        for (int k = 0; k < 7; ++k) piles += "pile x=0 y=0 count=30\n";
        return piles;
             }(),
             200, "test.level:10: more than the 200 table cards a level can hold"},
    };
    for (const auto& c : cases) EXPECT_THAT(ErrorOf(c.body, c.cardsCount), HasSubstr(c.expected)) << c.body;
    EXPECT_EQ(ErrorOf("group\npile x=0 y=0 count=3\ncard x=4 y=0 kind=Key\n", 4), "no error");
    EXPECT_EQ(ErrorOf("group\ncard x=0 y=0 kind=Wild fixed=joker\n"), "no error");
}
