/*
 * Plays prepared test tables whose cards act on mists, roots and a spider, and checks what each
 * step takes off. A test picks up a tool card with a click, then clicks its target by a command of
 * its own, and reads the outcome from a fresh State(). The first test guards the others by
 * checking that the compiled tables still match their designs.
 */
#include "SimFixture.h"

#include "level-compiler/compiler/LevelCompiler.h"
#include "platform/io/Files.h"

namespace {

const std::filesystem::path kDesigns = std::filesystem::path(VELMORIA_SOURCE_ASSETS).parent_path() / "content" /
                                       "tests";

// Returns a pointer into the given state, or null if no such card is on the table; it holds only
// while that state is neither changed nor destroyed.
const tool::Json* TableCard(const tool::Json& state, int group, int index)
{
    for (const auto& card : state["table"])
        if (card["group"] == group && card["indexInGroup"] == index) return &card;
    return nullptr;
}

} // namespace

class LevelWideTest : public SimTest {};

TEST_F(LevelWideTest, TheTestTablesEqualAFreshCompile)
{
    const auto designs = platform::Files::List(kDesigns, "*.level");
    ASSERT_TRUE(designs);
    // Each outdated table is reported without stopping, so one run names them all.
    for (const auto& file : levels::LevelCompiler::Stale(*designs, kTestLevels))
        ADD_FAILURE() << file << " differs from its design; run `cmake --build <build> --target test-levels`";
}

TEST_F(LevelWideTest, EachLampLiftsOnlyItsOwnMistAndAClearedMistRefusesTheLamp)
{
    Do("level-file " + TestTable(272));
    tool::Json state = State();
    ASSERT_EQ(state["mists"].size(), 2u);
    EXPECT_EQ(state["mists"][0]["standing"], 2);
    EXPECT_EQ(state["mists"][0]["cards"], tool::Json::parse("[[0,1],[0,2]]"));

    Do("click 2 0");
    Do("click-mist 1");
    Do("frames 90");
    state = State();
    EXPECT_EQ(state["mists"][1]["clouds"], tool::Json::parse("[0]"));
    EXPECT_EQ(state["mists"][1]["standing"], 0);
    EXPECT_EQ((*TableCard(state, 1, 1))["misted"], 0);
    // The other mist's cards keep their layers.
    EXPECT_EQ((*TableCard(state, 0, 1))["misted"], 1);
    EXPECT_EQ((*TableCard(state, 0, 2))["misted"], 2);

    // No cloud stands: the lamp stays in hand and no card loses a layer.
    Do("click 3 0");
    Do("click-mist 1");
    state = State();
    EXPECT_FALSE((*TableCard(state, 3, 0))["shown"].get<bool>()) << "the lamp went back to its card";
    EXPECT_EQ((*TableCard(state, 0, 1))["misted"], 1);

    // The same lamp clears a layer of the mist that still stands.
    Do("click-mist 0");
    state = State();
    EXPECT_EQ(state["mists"][0]["clouds"], tool::Json::parse("[1,0]"));
    // One layer goes from each covered card: 1 becomes 0 on the first and 2 becomes 1 on the
    // second.
    EXPECT_EQ((*TableCard(state, 0, 1))["misted"], 0);
    EXPECT_EQ((*TableCard(state, 0, 2))["misted"], 1);
    EXPECT_EQ(TableCard(state, 3, 0), nullptr) << "the spent lamp left the table";
}

TEST_F(LevelWideTest, ScytheCutsTakeHealthOffThePiecesUntilTheyAreGone)
{
    Do("level-file " + TestTable(271));
    tool::Json state = State();
    EXPECT_EQ(state["roots"]["pieces"], tool::Json::parse("[1,2,1]"));

    Do("click 1 0");
    Do("click-roots");
    Do("frames 60");
    state = State();
    // One cut takes 1 from each piece: [1,2,1] becomes [0,1,0], and pieces at 0 leave the list,
    // giving [1].
    EXPECT_EQ(state["roots"]["pieces"], tool::Json::parse("[1]"));
    EXPECT_EQ((*TableCard(state, 0, 3))["rooted"], 1);
    EXPECT_EQ((*TableCard(state, 0, 5))["rooted"], 0);

    Do("click 2 0");
    Do("click-roots");
    Do("frames 60");
    state = State();
    EXPECT_EQ(state["roots"]["pieces"], tool::Json::array());
    // present stays true with no pieces left, so the empty list is the sign that the roots are
    // gone.
    EXPECT_TRUE(state["roots"]["present"].get<bool>());
    EXPECT_EQ((*TableCard(state, 0, 3))["rooted"], 0);
}

TEST_F(LevelWideTest, TheBurningTorchKillsTheSpiderAndFreesTheWebbedCards)
{
    Do("level-file " + TestTable(270));
    Do("wait-idle");
    tool::Json state = State();
    EXPECT_EQ(state["spider"], tool::Json::parse(R"({"present":true,"shown":true,"animating":false})"));
    EXPECT_TRUE((*TableCard(state, 0, 0))["wrapped"].get<bool>());

    Do("click 1 0");
    Do("click 2 0");
    Do("click-spider");
    // Read before wait-idle, because the cards must already be free while the spider is still
    // animating.
    state = State();
    EXPECT_TRUE(state["spider"]["animating"].get<bool>());
    EXPECT_FALSE((*TableCard(state, 0, 0))["wrapped"].get<bool>());
    EXPECT_FALSE((*TableCard(state, 0, 1))["wrapped"].get<bool>());
    Do("wait-idle");
    EXPECT_EQ(State()["spider"], tool::Json::parse(R"({"present":true,"shown":false,"animating":false})"));
}
