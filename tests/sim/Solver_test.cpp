#include "SimFixture.h"

#include "platform/io/Files.h"
#include "velmoria-tool/sim/Solver.h"

namespace {

struct SolverCase {
    const char* table;
    s_levelData level;
    bool greedyClears;
    bool searchClears;
    int movesToClear; // of a cleared game: the deck turns and the table cards
};

// Two piles: a lone nine first in group order, and an eight under a seven. From the eight on the
// pile the greedy player takes the nine and is stuck; the seven, the eight, then the nine clear it.
s_levelData TwoWays()
{
    s_levelData data = Table({At(-3, 0, 9, 3), At(3, 0, 8, 2)}, {8, 13});
    s_cardData seven = At(3, -0.5f, 7, 3);
    (*data.cards)[1]->front().blockLinksIndexes = std::vector<std::int32_t>{1};
    (*data.cards)[1]->push_back(seven);
    ++data.cardsCount;
    return data;
}

// A locked eight and a free key: both players spend the key, then the eight takes the seven.
s_levelData Locked()
{
    s_cardData eight = At(-3, 0, 8);
    eight.locked = 1;
    s_cardData key = At(3, 0, 2);
    key.kind = TCardKind::Key;
    return Table({eight, key}, {7});
}

} // namespace

TEST(SolverTest, ClearsExactlyTheTablesThatCanBeCleared)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-solver-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    const std::vector<SolverCase> cases = {
        // Nothing the deck turns is next to the seven.
        {"never", Table({At(0, 0, 7)}, {13, 13, 13, 13}), false, false, 0},
        // Only the deck's last card takes the seven.
        {"last card", Table({At(0, 0, 7)}, {13, 13, 13, 8}), true, true, 4},
        {"two ways", TwoWays(), false, true, 3},
        {"key", Locked(), true, true, 2},
    };
    for (auto [table, level, greedyClears, searchClears, movesToClear] : cases) {
        // Past every tutorial; a fresh profile keeps the fixed values.
        level.testLevel = 100;
        const auto file = folder / (std::string(table) + ".bytes");
        ASSERT_TRUE(platform::Files::Write(file, LevelFile::Write(level)));
        for (const auto& [player, clears] : {std::pair{tool::Solver::Player::Greedy, greedyClears},
                                             std::pair{tool::Solver::Player::Search, searchClears}}) {
            tool::Solver::Options options;
            options.player = player;
            options.games = 3;
            options.dataFolder = VELMORIA_SOURCE_ASSETS;
            const auto games = tool::Solver::Solve(file, options);
            ASSERT_EQ(games.size(), 3U) << table;
            const auto summary = tool::Solver::Summarise(games, 0);
            EXPECT_EQ(summary.clearRate, clears ? 1.0 : 0.0) << table << " " << static_cast<int>(player);
            if (clears) {
                EXPECT_EQ(summary.meanMoves, movesToClear) << table;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST(SolverTest, KeptGamesAreNotPlayedAgainUntilTheLevelFileChanges)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-solver-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    const auto file = folder / "last card.bytes";
    s_levelData level = Table({At(0, 0, 7)}, {13, 13, 13, 8});
    level.testLevel = 100;
    ASSERT_TRUE(platform::Files::Write(file, LevelFile::Write(level)));
    tool::Solver::Options options;
    options.player = tool::Solver::Player::Greedy;
    options.games = 2;
    options.dataFolder = VELMORIA_SOURCE_ASSETS;
    options.cache = folder / "cache";
    const auto cacheFiles = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.cache))
            if (entry.is_regular_file()) found.push_back(entry.path());
        return found;
    };

    const auto played = tool::Solver::Solve(file, options);
    ASSERT_EQ(played.size(), 2U);
    EXPECT_EQ(played[0].outcome.actions, 4);
    const auto kept = cacheFiles();
    ASSERT_EQ(kept.size(), 1U);
    // A kept game is read back as it stands, so a doctored one shows it was not played again.
    ASSERT_TRUE(platform::Files::WriteText(kept[0], "1 0 1 99 0.5\n2 0 1 99 0.5\n"));
    auto again = tool::Solver::Solve(file, options);
    ASSERT_EQ(again.size(), 2U);
    EXPECT_EQ(again[0].outcome.actions, 99);
    EXPECT_EQ(again[1].seed, 2U);
    // A third game is played and kept beside the two.
    options.games = 3;
    again = tool::Solver::Solve(file, options);
    ASSERT_EQ(again.size(), 3U);
    EXPECT_EQ(again[1].outcome.actions, 99);
    EXPECT_EQ(again[2].outcome.actions, 4);
    options.fresh = true;
    EXPECT_EQ(tool::Solver::Solve(file, options)[0].outcome.actions, 4);
    options.fresh = false;
    EXPECT_EQ(tool::Solver::Solve(file, options)[0].outcome.actions, 4) << "a fresh run keeps what it played";

    // Another level file is another entry, even under the same name.
    level = Table({At(0, 0, 7)}, {13, 13, 8});
    level.testLevel = 100;
    ASSERT_TRUE(platform::Files::Write(file, LevelFile::Write(level)));
    EXPECT_EQ(tool::Solver::Solve(file, options)[0].outcome.actions, 3);
    EXPECT_EQ(cacheFiles().size(), 2U);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
