#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace tool {

// The long play of the reliability checks: many campaign levels one after the other in one
// simulation, so that what a level leaves behind adds up where it can be seen. The levels go
// through the campaign in order and round again, the difficulties in turn, with the upgrades
// bought up to a level that changes from game to game; the player uses every tool, fires a
// bonus whenever one is charged and now and then takes a move back. Every hundred levels it
// writes a line with the memory in use, and at the end a summary.
class Soak {
public:
    static void Run(int levels, std::uint64_t seed, const std::filesystem::path& dataFolder, std::ostream& out);
};

} // namespace tool
