/*
 * Plays deals of a level and carries their outcomes across process borders. Solve forks one
 * process for each game its cache cannot supply; that process builds the simulation, plays, and
 * writes a Report into a pipe, which the parent turns back into an outcome. Search uses the same
 * Fork and Collect one level down: where a table offers several choices it forks a copy for each,
 * lets Greedy finish it, and goes by the best ending. A Child must be collected once, which closes
 * its pipe and reaps the process.
 */
#include "velmoria-tool/sim/Solver.h"

#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "velmoria-tool/json/RecordJson.h"
#include "velmoria-tool/sim/Choice.h"
#include "velmoria-tool/sim/GameCache.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <tuple>

namespace tool {

namespace {

// What a forked process sends back: fixed-size, written once before it ends.
struct Report {
    std::int32_t stars = -1; // -1: no results
    std::int32_t cardsLeft = 0;
    std::int32_t actions = 0;
    double seconds = 0;
};

Report ToReport(const Autoplay::Outcome& outcome, double seconds)
{
    return {outcome.stars.value_or(-1), outcome.cardsLeft, outcome.actions, seconds};
}

Autoplay::Outcome FromReport(const Report& report)
{
    Autoplay::Outcome outcome;
    if (report.stars >= 0) outcome.stars = report.stars;
    outcome.cardsLeft = report.cardsLeft;
    outcome.actions = report.actions;
    return outcome;
}

// A forked copy of this process running `work`; the parent reads its report from `fd`.
struct Child {
    pid_t pid = -1;
    int fd = -1;
};

template <typename Work>
Child Fork(Work work)
{
    int fds[2];
    if (pipe(fds) != 0) throw SimError("cannot make a pipe for a game's process");
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        throw SimError("cannot fork a game's process");
    }
    if (pid == 0) {
        close(fds[0]);
        int code = 1;
        try {
            const Report report = work();
            // The report is far smaller than a pipe's buffer, so this write finishes with nobody
            // reading yet, and a child can end before its turn to be collected.
            code = write(fds[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report) ? 0 : 1;
        } catch (const std::exception&) {
            // No report: the parent sees the failure.
        }
        // No destructors: the simulation's folders belong to the parent as well.
        _exit(code);
    }
    // With the parent's write end closed the child holds the only one, so its death without a
    // report ends the read in Collect instead of leaving it blocked.
    close(fds[1]);
    return {pid, fds[0]};
}

// The child's report, or nothing when it failed; the child is reaped either way.
std::optional<Report> Collect(const Child& child)
{
    Report report;
    // Blocks until the child has written or ended, so collecting is also the waiting.
    const bool readAll = read(child.fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!readAll || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return report;
}

// Cleared first, then more stars, fewer cards left, fewer actions.
bool Better(const Autoplay::Outcome& a, const Autoplay::Outcome& b)
{
    // Tuples compare from left to right and the larger wins, hence the minus signs: two cleared
    // games with 3 stars in 38 and 40 actions give (true, 3, 0, -38) and (true, 3, 0, -40), and
    // the first is better. An empty table without results does not count as cleared.
    const auto key = [](const Autoplay::Outcome& o) {
        return std::tuple(o.cardsLeft == 0 && o.stars.has_value(), o.stars.value_or(-1), -o.cardsLeft, -o.actions);
    };
    return key(a) > key(b);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// `actions` goes on from the caller's count, so kActionLimit bounds the whole game and not just
// this tail of it.
Autoplay::Outcome Solver::Greedy(Simulation& sim, int actions)
{
    for (; actions < Autoplay::kActionLimit; ++actions) {
        const auto choices = Choice::List();
        if (choices.empty()) break;
        choices.front().Play(sim);
    }
    return Autoplay::End(sim, actions);
}

Autoplay::Outcome Solver::Search(Simulation& sim)
{
    int actions = 0;
    for (; actions < Autoplay::kActionLimit; ++actions) {
        const auto choices = Choice::List();
        if (choices.empty()) break;
        std::size_t pick = 0;
        if (choices.size() > 1) {
            // All copies start before the first is collected, so they run side by side, and the
            // parent leaves the table untouched meanwhile, so they share one starting position.
            // With 12 actions made, a copy plays its choice as the 13th and Greedy counts on from
            // 13.
            std::vector<Child> children;
            for (const Choice& choice : choices)
                children.push_back(Fork([&] {
                    choice.Play(sim);
                    return ToReport(Greedy(sim, actions + 1), 0);
                }));
            std::optional<Autoplay::Outcome> best;
            // Goes through all children even after a cleared ending, so that none is left
            // unreaped. A failed copy is passed over, a tie keeps the earlier choice, and if all
            // fail `pick` stays 0, the first choice.
            for (std::size_t k = 0; k < children.size(); ++k)
                if (const auto report = Collect(children[k]); report && (!best || Better(FromReport(*report), *best))) {
                    best = FromReport(*report);
                    pick = k;
                }
            // That copy played the real game to a cleared table: its ending is this game's.
            if (best && best->cardsLeft == 0 && best->stars) return *best;
        }
        choices[pick].Play(sim);
    }
    return Autoplay::End(sim, actions);
}

Solver::Game Solver::PlayGame(const std::filesystem::path& level, const Options& options, std::uint64_t seed)
{
    const auto start = std::chrono::steady_clock::now();
    // Built inside the game's own process, so the simulation and the static switches set below end
    // with it.
    Simulation sim(seed, options.dataFolder);
    sim.SetDifficulty(options.difficulty);
    // A level as a player meets it with the tutorials on, who keeps the designed fixed values,
    // but without the tutorial's own steps: it holds the table until they are taken, and no
    // player here follows them.
    s_Common::showTutorials = false;
    // The rules do not hang on the animations' pace: half the frames for the same game.
    s_SaveData::fastAnimations = true;
    sim.PlayLevelFile(level, std::nullopt);
    Game game;
    game.seed = seed;
    // Player::Greedy means Autoplay's own player here; Solver::Greedy only finishes the copies
    // that Search makes.
    game.outcome = options.player == Player::Greedy ? Autoplay::Play(sim) : Search(sim);
    game.seconds = SecondsSince(start);
    return game;
}

std::vector<Solver::Game> Solver::Solve(const std::filesystem::path& level, const Options& options)
{
    // hardware_concurrency may return 0 when the number of cores is unknown; one job is the least.
    const int jobs = options.jobs > 0 ? options.jobs
                                      : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<Game> games;
    std::optional<GameCache> cache;
    if (!options.cache.empty()) cache.emplace(options.cache, level, options);
    std::deque<std::pair<std::uint64_t, Child>> running;
    const auto collectOldest = [&] {
        // Copied out, not bound by reference, because pop_front destroys the entry.
        const auto [seed, child] = running.front();
        running.pop_front();
        const auto report = Collect(child);
        if (!report) throw SimError("the game of seed " + std::to_string(seed) + " failed in its process");
        games.push_back({seed, FromReport(*report), report->seconds});
    };
    for (int k = 0; k < options.games; ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
        if (cache && !options.fresh)
            if (auto kept = cache->Find(seed)) {
                // Kept games enter the list at once while running ones wait: with two jobs, seeds
                // 1 to 3 and only 2 kept, it fills as 2, 1, 3, hence the sort at the end.
                games.push_back(*kept);
                continue;
            }
        // Waits for the oldest game even when a younger one is done, which holds the running games
        // to `jobs`.
        if (static_cast<int>(running.size()) >= jobs) collectOldest();
        running.emplace_back(seed, Fork([&] {
                                 const Game game = PlayGame(level, options, seed);
                                 return ToReport(game.outcome, game.seconds);
                             }));
    }
    while (!running.empty()) collectOldest();
    // Reached only when no game failed, since a failure throws out of collectOldest. `fresh` skips
    // the lookup above but not this.
    if (cache) {
        for (const Game& game : games) cache->Keep(game);
        cache->Save();
    }
    std::ranges::sort(games, {}, &Game::seed);
    return games;
}

Solver::Summary Solver::Summarise(const std::vector<Game>& games, double seconds)
{
    Summary summary;
    summary.games = static_cast<int>(games.size());
    summary.seconds = seconds;
    // No games leaves the means at their zero defaults and avoids dividing by zero below.
    if (games.empty()) return summary;
    double stars = 0;
    double left = 0;
    double moves = 0;
    for (const Game& game : games) {
        summary.cleared += game.outcome.cardsLeft == 0 && game.outcome.stars.has_value();
        stars += game.outcome.stars.value_or(0);
        left += game.outcome.cardsLeft;
        moves += game.outcome.actions;
    }
    const double n = static_cast<double>(games.size());
    summary.clearRate = summary.cleared / n;
    summary.meanStars = stars / n;
    summary.meanCardsLeft = left / n;
    summary.meanMoves = moves / n;
    return summary;
}

void Solver::Run(const std::filesystem::path& level, const Options& options, std::ostream& out)
{
    // Wall time: with games running side by side it can be less than the sum of their own seconds.
    const auto start = std::chrono::steady_clock::now();
    // Nothing buffered may be copied into the games' processes.
    out.flush();
    const auto games = Solve(level, options);
    for (const Game& game : games)
        out << Json{{"seed", game.seed},
                    {"stars", game.outcome.stars ? Json(*game.outcome.stars) : Json(nullptr)},
                    {"cardsLeft", game.outcome.cardsLeft},
                    {"moves", game.outcome.actions},
                    {"seconds", game.seconds}}
                   .dump()
            << '\n';
    const Summary s = Summarise(games, SecondsSince(start));
    out << Json{{"games", s.games},
                {"cleared", s.cleared},
                {"clearRate", s.clearRate},
                {"meanStars", s.meanStars},
                {"meanCardsLeft", s.meanCardsLeft},
                {"meanMoves", s.meanMoves},
                {"seconds", s.seconds}}
               .dump()
        << std::endl;
}

} // namespace tool
