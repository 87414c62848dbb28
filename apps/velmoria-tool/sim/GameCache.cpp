/*
 * Remembers the outcomes of played games so that a later run can look them up by seed. The
 * constructor works out the file name and loads what is there, Find and Keep work on the map in
 * memory, and Save writes the whole map back if Keep changed it. Without a call to Save nothing
 * reaches the disk.
 */
#include "velmoria-tool/sim/GameCache.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace tool {

namespace {

// Sixteen digits and the closing zero fill the buffer exactly. Padding keeps the names equally
// long: 255 becomes 00000000000000ff.
std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The running tool's own bytes: the rules it plays by.
const std::string& BuildId()
{
    // Worked out once, on first use, because the whole binary is read and hashed.
    static const std::string id = [] {
        const auto self = platform::Files::ReadBytes("/proc/self/exe");
        return self ? Hex(platform::Files::Hash(*self)) : std::string("unknown");
    }();
    return id;
}

} // namespace

// An unreadable level file throws, since the file name depends on its bytes; a missing cache file
// just leaves the map empty.
GameCache::GameCache(const std::filesystem::path& folder, const std::filesystem::path& level,
                     const Solver::Options& options)
{
    const auto bytes = platform::Files::ReadBytes(level);
    if (!bytes) throw SimError("level '" + level.string() + "': " + bytes.ErrorMessage());
    const char* player = options.player == Solver::Player::Greedy ? "greedy" : "search";
    file_ = folder / BuildId() /
            (Hex(platform::Files::Hash(*bytes)) + "-" + player + "-" + std::to_string(options.difficulty) + ".txt");
    const auto text = platform::Files::ReadText(file_);
    if (!text) return; // nothing kept yet
    std::istringstream lines(*text);
    std::uint64_t seed = 0;
    int stars = 0;
    Solver::Game game;
    // seed, stars (-1: no results), cards left, actions, seconds; a damaged line ends the reading.
    while (lines >> seed >> stars >> game.outcome.cardsLeft >> game.outcome.actions >> game.seconds) {
        // A line holds only five values; any other field of the game keeps the value it starts
        // with.
        game.seed = seed;
        game.outcome.stars = stars >= 0 ? std::optional<int>(stars) : std::nullopt;
        games_[seed] = game;
    }
}

std::optional<Solver::Game> GameCache::Find(std::uint64_t seed) const
{
    const auto kept = games_.find(seed);
    if (kept == games_.end()) return std::nullopt;
    return kept->second;
}

void GameCache::Keep(const Solver::Game& game)
{
    // The seconds are not compared: the same game played at another speed is no change, and the
    // older time stays.
    const auto kept = games_.find(game.seed);
    if (kept != games_.end() && kept->second.outcome.stars == game.outcome.stars &&
        kept->second.outcome.cardsLeft == game.outcome.cardsLeft &&
        kept->second.outcome.actions == game.outcome.actions)
        return;
    games_[game.seed] = game;
    changed_ = true;
}

void GameCache::Save() const
{
    if (!changed_) return;
    std::ostringstream text;
    // The order of the fields must match the reads in the constructor.
    for (const auto& [seed, game] : games_)
        text << seed << ' ' << game.outcome.stars.value_or(-1) << ' ' << game.outcome.cardsLeft << ' '
             << game.outcome.actions << ' ' << game.seconds << '\n';
    if (auto made = platform::Files::CreateFolder(file_.parent_path()); !made) {
        platform::Log::Warning("the games played are not kept: " + made.ErrorMessage());
        return;
    }
    if (auto written = platform::Files::WriteText(file_, text.str()); !written)
        platform::Log::Warning("the games played are not kept: " + written.ErrorMessage());
}

} // namespace tool
