#include "velmoria-tool/sim/LevelReport.h"

#include "platform/io/Files.h"
#include "platform/io/Process.h"
#include "startup/s_Common.h"
#include "table/level/LevelFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

namespace tool {

namespace {

constexpr int kLevelsPerLocation = 40;

void Note(std::string& list, bool present, const char* name)
{
    if (!present) return;
    if (!list.empty()) list += ", ";
    list += name;
}

LevelReport::Row Describe(const s_levelData& level, int location, int index)
{
    LevelReport::Row row;
    row.location = location;
    row.index = index;
    bool ice = false, planks = false, ropes = false, locks = false, walls = false, shields = false, fire = false;
    std::array<bool, 12> has{};
    if (level.cards)
        for (const auto& group : *level.cards)
            for (const s_cardData& card : group.value_or(std::vector<s_cardData>{})) {
                ++row.tableCards;
                row.coins += card.money;
                row.mana += card.mana;
                ice |= card.freezed;
                planks |= card.blocked > 0;
                ropes |= card.tied > 0;
                locks |= card.locked > 0;
                walls |= card.wall > 0;
                shields |= card.armor.spades || card.armor.clubs || card.armor.diamonds || card.armor.hearts;
                fire |= card.burned;
                const auto kind = static_cast<std::size_t>(card.kind);
                if (kind < has.size()) has[kind] = true;
            }
    row.deck = level.cardsCount - row.tableCards;
    const auto kind = [&](TCardKind k) { return has[static_cast<std::size_t>(k)]; };
    Note(row.obstacles, ice, "ice");
    Note(row.obstacles, planks, "planks");
    Note(row.obstacles, ropes, "ropes");
    Note(row.obstacles, locks, "locks");
    Note(row.obstacles, walls, "walls");
    Note(row.obstacles, shields, "shields");
    Note(row.obstacles, fire, "fire");
    Note(row.obstacles, level.spider.enabled, "spider");
    Note(row.obstacles, level.roots.enabled, "roots");
    Note(row.obstacles, level.mists.enabled, "mists");
    Note(row.tools, kind(TCardKind::Wild), "wild cards");
    Note(row.tools, kind(TCardKind::Axe), "axes");
    Note(row.tools, kind(TCardKind::Key), "keys");
    Note(row.tools, kind(TCardKind::Hummer), "hammers");
    Note(row.tools, kind(TCardKind::Water), "water");
    Note(row.tools, kind(TCardKind::Torch) || kind(TCardKind::Fire), "torch");
    Note(row.tools, kind(TCardKind::Scythe), "scythes");
    Note(row.tools, kind(TCardKind::Scissors), "scissors");
    Note(row.tools, kind(TCardKind::Lamp), "lamps");
    return row;
}

std::string Percent(double rate)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(0) << rate * 100 << " %";
    return text.str();
}

// The mean of a clear rate over the five levels about each one, inside its own location, so that
// a location's opening dip and closing peak stand out of the deal-to-deal noise.
std::vector<double> LocationMean(const std::vector<LevelReport::Row>& rows, Solver::Summary LevelReport::Row::*player)
{
    std::vector<double> means(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double sum = 0;
        int count = 0;
        for (std::size_t j = i >= 2 ? i - 2 : 0; j < std::min(rows.size(), i + 3); ++j)
            if (rows[j].location == rows[i].location) {
                sum += (rows[j].*player).clearRate * 100;
                ++count;
            }
        means[i] = sum / count;
    }
    return means;
}

} // namespace

std::vector<LevelReport::Row> LevelReport::Measure(const std::filesystem::path& resources,
                                                   const Solver::Options& solving, std::ostream& progress)
{
    std::vector<Row> rows;
    for (int location = 0; location <= s_Common::maxLocation_ce; ++location)
        for (int index = location * kLevelsPerLocation; index < (location + 1) * kLevelsPerLocation; ++index) {
            const auto file = resources / "Locations" / ("Location_" + std::to_string(location)) /
                              (std::to_string(index) + ".bytes");
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            const auto level = LevelFile::LoadFile(file);
            if (!level) throw SimError("level '" + file.string() + "': " + level.ErrorMessage());
            Row row = Describe(*level, location, index);
            Solver::Options options = solving;
            const auto measure = [&](Solver::Player player, int difficulty) {
                options.player = player;
                options.difficulty = difficulty;
                const auto played = Solver::Solve(file, options);
                // What the games cost when they were played, kept ones included.
                double seconds = 0;
                for (const Solver::Game& game : played) seconds += game.seconds;
                return Solver::Summarise(played, seconds);
            };
            row.greedy = measure(Solver::Player::Greedy, 0);
            row.search = measure(Solver::Player::Search, 0);
            row.relaxed = measure(Solver::Player::Greedy, 2);
            progress << "level " << index << ": greedy " << Percent(row.greedy.clearRate) << ", search "
                     << Percent(row.search.clearRate) << ", relaxed " << Percent(row.relaxed.clearRate) << std::endl;
            rows.push_back(std::move(row));
        }
    return rows;
}

std::string LevelReport::Markdown(const std::vector<Row>& rows, int games, const std::string& plot)
{
    std::ostringstream page;
    page << "# The campaign's levels\n\n"
         << "Written by `velmoria-tool level-report`; do not edit by hand. Each level is played " << games
         << " times on normal difficulty (seeds 1 and up) by two players: greedy, the autoplay player, and search, "
            "which tries every choice in a copy of the game and plays each on greedily (it sees the deal, so it "
            "stands for a player who plans well); relaxed is the greedy player on the relaxed difficulty, whose "
            "deck is larger. Cards are the table's, the deck is what the card count leaves for it; coins and mana "
            "are the pieces on the cards, each paid once; seconds are what the level's games took, each in a "
            "process of its own, added up. The bands the designs aim for are in `content/README.md`.\n\n"
         << "![Clear rates by level](" << plot << ")\n\n"
         << "| location | levels | coins | mana | search (mean) | search (lowest) | search (highest) |\n"
         << "|---|---|---|---|---|---|---|\n";
    for (int location = 0; location <= s_Common::maxLocation_ce; ++location) {
        int levels = 0, coins = 0, mana = 0;
        double sum = 0, lowest = 1, highest = 0;
        for (const Row& row : rows)
            if (row.location == location) {
                ++levels;
                coins += row.coins;
                mana += row.mana;
                sum += row.search.clearRate;
                lowest = std::min(lowest, row.search.clearRate);
                highest = std::max(highest, row.search.clearRate);
            }
        if (levels > 0)
            page << "| " << location << " | " << levels << " | " << coins << " | " << mana << " | "
                 << Percent(sum / levels) << " | " << Percent(lowest) << " | " << Percent(highest) << " |\n";
    }
    page << "\n| location | level | cards | deck | obstacles | tools | coins | mana | greedy | search | relaxed | "
            "stars (search) | seconds |\n"
         << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& row : rows)
        page << "| " << row.location << " | " << row.index << " | " << row.tableCards << " | " << row.deck << " | "
             << row.obstacles << " | " << row.tools << " | " << row.coins << " | " << row.mana << " | "
             << Percent(row.greedy.clearRate) << " | " << Percent(row.search.clearRate) << " | "
             << Percent(row.relaxed.clearRate) << " | " << std::fixed << std::setprecision(2) << row.search.meanStars
             << " | " << std::setprecision(1) << row.greedy.seconds + row.search.seconds + row.relaxed.seconds
             << " |\n";
    return page.str();
}

void LevelReport::Plot(const std::vector<Row>& rows, const std::filesystem::path& png)
{
    std::ostringstream script;
    script << "set terminal png size 1400,560 font ',11'\nset output '" << png.string() << "'\n"
           << "set title 'Clear rate by level, normal difficulty (the search band is 35 to 99 % after level 10)'\n"
           << "set xlabel 'level (a grid line where each location opens)'\nset ylabel 'cleared (%)'\n"
           << "set xrange [0:279]\nset yrange [0:100]\nset xtics 0,40\nset mxtics 4\n"
           << "set y2label 'mean stars (search)'\nset y2range [0:3]\nset y2tics\nset ytics nomirror\n"
           << "set grid xtics ytics\nset key outside bottom center horizontal\n"
           << "set arrow from 10,35 to 279,35 nohead dt 3 lc rgb '#aa3333'\n"
           << "set arrow from 10,99 to 279,99 nohead dt 3 lc rgb '#aa3333'\n"
           << "$data << EOD\n";
    const auto searchMean = LocationMean(rows, &Row::search);
    const auto greedyMean = LocationMean(rows, &Row::greedy);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        script << row.index << ' ' << row.greedy.clearRate * 100 << ' ' << row.search.clearRate * 100 << ' '
               << row.search.meanStars << ' ' << row.relaxed.clearRate * 100 << ' ' << searchMean[i] << ' '
               << greedyMean[i] << '\n';
    }
    script << "EOD\nplot $data using 1:3 with points pt 7 ps 0.6 lc rgb '#c9a6e0' title 'search', "
              "$data using 1:6 with lines lw 3 lc rgb '#7a1fa2' title 'search, mean of 5 levels', "
              "$data using 1:2 with points pt 7 ps 0.5 lc rgb '#9fd3c0' title 'greedy', "
              "$data using 1:7 with lines lw 2 lc rgb '#1b7f5c' title 'greedy, mean of 5 levels', "
              "$data using 1:5 with points pt 1 ps 0.5 lc rgb '#6aa8d8' title 'greedy (relaxed)', "
              "$data using 1:4 axes x1y2 with lines dt 2 lc rgb '#c08a1e' title 'stars (search)'\n";
    const auto file = std::filesystem::temp_directory_path() / ("velmoria-levels-" + std::to_string(getpid()) + ".gp");
    if (auto written = platform::Files::WriteText(file, script.str()); !written)
        throw SimError("cannot write the plot's script: " + written.ErrorMessage());
    const auto ran = platform::Process::Run({"gnuplot", file.string()}, false);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!ran || ran->exitCode != 0) throw SimError("gnuplot could not draw '" + png.string() + "'");
}

} // namespace tool
