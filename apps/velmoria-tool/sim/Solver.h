#pragma once

#include "velmoria-tool/sim/Autoplay.h"
#include "velmoria-tool/sim/Simulation.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace tool {

// Plays many deals of one level file with a chosen player and sums up how they went. The game
// runtime is one per process, so every game runs in a process of its own, forked from one that
// never built a simulation, as many at a time as there are cores. The searching player clones a
// game the same way: a fork is an exact copy of the table, its hidden deck and the randomness.
class Solver {
public:
    enum class Player {
        // The autoplay player.
        Greedy,
        // At every point with more than one choice, each choice is tried in a copy of the game
        // and played on greedily (first choice of Choice::List, tools included) to its end; the
        // best ending decides. It knows the deal as the copies do, so its clear rate is what a
        // player who plans well can reach, not what a first-time player does.
        Search,
    };

    struct Options {
        int difficulty = 0;
        int games = 1;
        std::uint64_t seed = 1;
        Player player = Player::Search;
        // Games played at a time; 0 means one per core.
        int jobs = 0;
        std::filesystem::path dataFolder;
        // Where the games played are kept (GameCache), so that only new ones are played;
        // empty: none kept. `fresh` plays every game again and keeps the new outcomes.
        std::filesystem::path cache;
        bool fresh = false;
    };

    struct Game {
        std::uint64_t seed = 0;
        Autoplay::Outcome outcome;
        double seconds = 0; // time to compute this game, its copies included
    };

    struct Summary {
        int games = 0;
        int cleared = 0;
        double clearRate = 0;
        double meanStars = 0; // a game without results counts as no star
        double meanCardsLeft = 0;
        double meanMoves = 0;
        double seconds = 0; // wall time of the whole run
    };

    // Games with seeds seed, seed + 1, ... of the level file, in seed order. Throws SimError when
    // the file cannot be played or a game's process fails.
    static std::vector<Game> Solve(const std::filesystem::path& level, const Options& options);
    static Summary Summarise(const std::vector<Game>& games, double seconds);
    // Solve with one JSON line per game and one for the summary.
    static void Run(const std::filesystem::path& level, const Options& options, std::ostream& out);

    // Plays the level dealt in the simulation to its end with the searching player.
    static Autoplay::Outcome Search(Simulation& sim);

private:
    // The first choice every time, after `actions` actions.
    static Autoplay::Outcome Greedy(Simulation& sim, int actions);
    static Game PlayGame(const std::filesystem::path& level, const Options& options, std::uint64_t seed);
};

} // namespace tool
