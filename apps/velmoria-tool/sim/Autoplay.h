#pragma once

#include "velmoria-tool/sim/Simulation.h"

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace tool {

// A simple player: a free card that matches the target first, then a row card that gives the
// table a match, then the deck; with nothing left to do it presses the undo button while undo
// is allowed (when asked to), then the finish button.
class Autoplay {
public:
    // More actions than any level needs: a game that gets this far is stuck.
    static constexpr int kActionLimit = 2000;

    struct Outcome {
        std::uint64_t seed = 0;
        // Null when the results never opened.
        std::optional<int> stars;
        int cardsLeft = 0;
        int actions = 0;
        // Coins the play earned: the pieces the cards carried, and the results' card bonus.
        int coins = 0;
        int cardBonus = 0;
    };

    // Plays the level already dealt in the simulation to its end.
    static Outcome Play(Simulation& sim, bool useUndo = false);
    // Ends a game after `actions` actions: the finish button when the results are not open yet,
    // then the stars and the cards left.
    static Outcome End(Simulation& sim, int actions);
    // Games of a campaign level with seeds seed, seed + 1, ..., one JSON line each and a summary.
    static void Run(int level, std::uint64_t seed, int games, const std::filesystem::path& dataFolder,
                    std::ostream& out, bool useUndo = false);

private:
    // One action; false when there is nothing left to do on the table.
    static bool Step(Simulation& sim);
};

} // namespace tool
