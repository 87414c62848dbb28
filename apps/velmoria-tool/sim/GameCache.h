#pragma once

#include "velmoria-tool/sim/Solver.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace tool {

// Games already played, kept on disk. The same build of the tool, level file, player,
// difficulty and seed play the same game, so a report run again after a few levels changed
// plays only those. One file per level file, player and difficulty under the cache folder,
// named by hashes of the tool and of the level file: a change to either is a new file.
class GameCache {
public:
    GameCache(const std::filesystem::path& folder, const std::filesystem::path& level, const Solver::Options& options);

    std::optional<Solver::Game> Find(std::uint64_t seed) const;
    void Keep(const Solver::Game& game);
    // Writes the kept games back. A cache that cannot be written only costs time, so the
    // failure is logged and play goes on.
    void Save() const;

private:
    std::filesystem::path file_;
    std::map<std::uint64_t, Solver::Game> games_;
    bool changed_ = false;
};

} // namespace tool
