/*
 * Drives the simulation through its text commands and checks the JSON answers, first in-process
 * through the fixture's protocol and sim, then by running the built tool as a child process and
 * parsing what it prints. The in-process tests also read s_Player and s_Common directly, because
 * that static state lies outside any one simulation object. Two tests replace the fixture's
 * simulation with another, and both tear down the protocol and then the sim before building the
 * new one.
 */
#include "SimFixture.h"

#include "platform/io/Process.h"
#include "profile/s_Player.h"

#include <fstream>
#include <sstream>

namespace {

TEST_F(SimTest, BadCommandsAreRefusedWithAReason)
{
    struct Case {
        const char* command;
        const char* error;
    };
    // The error is a fragment of the expected message, not its full text. Several rows sit just
    // past a limit, such as 216001 frames or level 280. The rows that expect "no level is being
    // played" rely on no earlier row having started a level.
    const Case cases[] = {
        {"fly", "unknown command"},
        {"frames", "usage: frames N"},
        {"frames ten", "must be a number"},
        {"frames 5x", "must be a number"},
        {"frames -1", "cannot be negative"},
        {"frames 216001", "at most 216000 frames"},
        {"level 7 0", "location must be 0 to 6"},
        {"level 0 280", "level must be 0 to 279"},
        {"set difficulty 3", "difficulty must be 0, 1 or 2"},
        {"set upgrade 12 0", "upgrade kind"},
        {"set upgrade 4 5", "upgrade level"},
        {"set tutorial maybe", "expected on or off"},
        {"set wildcards 2,x", "must be a number"},
        {"set wildcards 1,16", "wild card numbers"},
        {"set speed 2", "usage: set"},
        {"profile", "usage: profile"},
        {"profile load /nonexistent/profile.sav", "cannot read profile"},
        {"click 0 0", "no level is being played"},
        {"deck", "no level is being played"},
        {"pointer 1", "usage: pointer X Y"},
        {"pointer nan 0", "finite point"},
        {"state now", "usage: state"},
        {"shop", "usage: shop"},
        {"shop page wild", "usage: shop"},
        {"shop buy lots", "must be a number"},
        {"shop open", "no level is being played"},
    };
    for (const auto& [command, error] : cases) EXPECT_NE(Refused(command).find(error), std::string::npos) << command;
    // A campaign level whose file is missing, in a data folder that has the texts and no levels.
    const auto noLevels = folder / "no-levels";
    // The parent folder must exist first: the recursive copy creates tData itself but not the
    // folders above it.
    std::filesystem::create_directories(noLevels / "Resources");
    std::filesystem::copy(std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "Resources" / "tData",
                          noLevels / "Resources" / "tData", std::filesystem::copy_options::recursive);
    // The protocol was built on *sim, so it goes first. Resetting sim before the assignment
    // matters too: make_unique would otherwise construct the second simulation while the first
    // still lived.
    protocol.reset();
    sim.reset();
    sim = std::make_unique<tool::Simulation>(7, noLevels);
    protocol = std::make_unique<tool::SimProtocol>(*sim);
    // Level 39 is within 0 to 279, so the number check passes and the refusal has to come from the
    // file lookup.
    EXPECT_NE(Refused("level 0 39").find("no level file Locations/Location_0/39"), std::string::npos);
    // Nothing of the profile moved.
    EXPECT_EQ(s_Player::saveData.difficulty, 0);
    EXPECT_EQ(s_Player::CurrentData()->wildCards, std::vector<int>{});
}

TEST_F(SimTest, AProfileGoesOutAndComesBackAsItWas)
{
    Do("set difficulty 1");
    Do("set upgrade 4 2");
    Do("set money 500");
    Do("set wildcards 2,15,9");
    const SaveData saved = s_Player::saveData;
    const auto file = folder / "profile.sav";
    Do("profile save " + file.string());
    Do("profile new");
    // Without this check, a load that did nothing could still pass the comparison below.
    EXPECT_NE(s_Player::saveData, saved);
    Do("profile load " + file.string());
    EXPECT_EQ(s_Player::saveData, saved);
    // The upgrades are reached through a pointer-like member, so one value is read through it
    // instead of resting on the SaveData comparison alone.
    EXPECT_EQ(s_Player::CurrentData()->upgrades->at(4), 2);

    // A damaged file leaves the profile alone.
    std::ofstream(folder / "bad.sav") << "not a profile";
    // The temporary stream above closes the file at the end of its statement, so the load sees the
    // full text.
    EXPECT_NE(Refused("profile load " + (folder / "bad.sav").string()).find("damaged"), std::string::npos);
    EXPECT_EQ(s_Player::saveData, saved);
}

TEST_F(SimTest, ACampaignLevelAnswersOnceTheDealHasLanded)
{
    Do("set wildcards 7,15");
    Do("level 0 0");
    // The story's first dialogue comes before the first level of a new profile.
    while (!State()["dialog"].is_null()) Do("dialog next");
    // No wait-idle has been sent yet: the level and dialog commands alone must leave input open.
    EXPECT_FALSE(s_Common::inputIsBlocked);
    const auto state = State();
    EXPECT_EQ(state["level"], 0);
    EXPECT_EQ(state["difficulty"], 0);
    EXPECT_EQ(state["wild"], tool::Json::parse("[7,15]"));
    ASSERT_FALSE(state["table"].empty());
    // Compared as a sequence, so a field added, dropped, renamed or moved in the card's JSON fails
    // the test. The list is not alphabetical, so Json has to keep insertion order.
    const std::vector<std::string> keys = {
        "group",     "indexInGroup", "index",      "suit",    "number",  "kind",         "status",
        "clickable", "shown",        "covered",    "x",       "y",       "forceRotated", "money",
        "mana",      "coins",        "manaPieces", "freezed", "blocked", "tied",         "locked",
        "wall",      "armor",        "wrapped",    "burned",  "rooted",  "misted",       "isAnimating"};
    std::vector<std::string> got;
    for (const auto& [key, value] : state["table"][0].items()) got.push_back(key);
    EXPECT_EQ(got, keys);
    EXPECT_EQ(state["table"][0]["armor"].size(), 4u);
    int open = 0;
    for (const auto& card : state["table"]) open += card["status"] == 1 && card["clickable"] == true;
    EXPECT_GT(open, 0);
    // The deck waits face down; the target lies face up on the pile.
    ASSERT_FALSE(state["deck"].empty());
    for (const auto& card : state["deck"]) EXPECT_EQ(card["status"], 2);
    ASSERT_EQ(state["open"].size(), 1u);
    EXPECT_EQ(state["open"][0]["status"], 3);
    // The 1 is the single card on the open pile. With 20 cards on the table and 10 in the deck the
    // count would be 31; the two wild cards set above are not part of it.
    EXPECT_EQ(state["cardsCount"].get<int>(), static_cast<int>(state["table"].size() + state["deck"].size() + 1));
    EXPECT_EQ(state["combo"], 0);
    EXPECT_EQ(state["multiplier"], 1.0);
    EXPECT_EQ(state["resultsOpen"], false);
    EXPECT_TRUE(state["held"].is_null());
    EXPECT_EQ(Do("wait-idle")["frames"].get<int>() >= 0, true);
}

TEST_F(SimTest, TheSameSeedDealsTheSameTable)
{
    Do("level 0 1");
    const auto first = State();
    protocol.reset();
    sim.reset();
    tool::Simulation other(7, VELMORIA_SOURCE_ASSETS);
    // A new simulation starts the switches afresh: no tutorial here either.
    s_Common::showTutorials = false;
    other.PlayLevel(0, 1);
    // The whole state is compared, so anything added to it must depend only on the seed and the
    // commands, not on the clock or on addresses.
    EXPECT_EQ(tool::SimProtocol(other).Execute("state"), first);
}

// The tool itself: a script on standard input, one JSON line per command.
TEST_F(SimTest, TheToolAnswersEveryLineOfAScript)
{
    const auto script = folder / "script.txt";
    std::ofstream(script) << "set tutorial off\n\nlevel 0 1\nfly\ndeck\nwait-idle\nstate\n";
    // After -c, sh takes the next arguments as $0, $1 and $2, so the quoted paths survive spaces.
    // The exec replaces the shell, which makes the exit code the tool's own.
    auto run = platform::Process::Run({"/bin/sh", "-c", "exec \"$0\" sim --seed 3 --data-dir \"$1\" < \"$2\"",
                                       VELMORIA_TOOL, VELMORIA_SOURCE_ASSETS, script.string()},
                                      true);
    ASSERT_TRUE(run.Ok()) << run.ErrorMessage();
    EXPECT_EQ(run->exitCode, 0);
    std::istringstream lines(run->output);
    std::vector<tool::Json> answers;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('{')) answers.push_back(tool::Json::parse(line));
    // The script has seven lines, and the blank one gets no answer. That leaves six, with "fly" at
    // index 2 and "state" at index 5.
    ASSERT_EQ(answers.size(), 6u) << run->output;
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(answers[i]["ok"], true) << answers[i].dump();
    EXPECT_EQ(answers[2]["ok"], false);
    // The deck was turned once after the refused "fly", so a refusal does not end the script.
    EXPECT_EQ(answers[5]["deckUsing"], 1);
}

TEST_F(SimTest, AutoplayReportsEveryGameAndASummary)
{
    auto run = platform::Process::Run({VELMORIA_TOOL, "autoplay", "--level", "0", "--games", "2", "--seed", "5",
                                       "--data-dir", VELMORIA_SOURCE_ASSETS},
                                      true);
    ASSERT_TRUE(run.Ok()) << run.ErrorMessage();
    EXPECT_EQ(run->exitCode, 0) << run->output;
    std::istringstream lines(run->output);
    std::vector<tool::Json> answers;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('{')) answers.push_back(tool::Json::parse(line));
    // Two games give one line each, and the summary comes last. Each game adds its index to the
    // base seed: 5, then 6.
    ASSERT_EQ(answers.size(), 3u) << run->output;
    EXPECT_EQ(answers[0]["seed"], 5);
    EXPECT_EQ(answers[1]["seed"], 6);
    EXPECT_EQ(answers[2]["games"], 2);
    for (int k : {0, 1}) EXPECT_TRUE(answers[static_cast<std::size_t>(k)]["stars"].is_number()) << run->output;
}

} // namespace
