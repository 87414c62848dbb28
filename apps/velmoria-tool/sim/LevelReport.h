#pragma once

#include "velmoria-tool/sim/Solver.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tool {

// A table of every campaign level file: what lies on it and how often each player clears it on
// normal difficulty, written as Markdown with a PNG of the difficulty curve drawn by gnuplot.
class LevelReport {
public:
    struct Row {
        int location = 0;
        int index = 0;
        int tableCards = 0;
        int deck = 0;
        std::string obstacles; // "ice, planks", "" for none
        std::string tools;
        int coins = 0; // coin pieces and mana bottles on the table, each paid once
        int mana = 0;
        Solver::Summary greedy;
        Solver::Summary search;
        Solver::Summary relaxed; // the greedy player on the relaxed difficulty
    };

    // Every level file under `resources`/Locations, in campaign order, played as `solving` says
    // (its deals, seed, data, jobs and cache) by each player; a line on `progress` as each
    // level is done.
    static std::vector<Row> Measure(const std::filesystem::path& resources, const Solver::Options& solving,
                                    std::ostream& progress);
    // The Markdown page; `plot` is the picture's name as the page links it.
    static std::string Markdown(const std::vector<Row>& rows, int games, const std::string& plot);
    // Draws the clear rates by level into a PNG with gnuplot; throws SimError when it fails.
    static void Plot(const std::vector<Row>& rows, const std::filesystem::path& png);
};

} // namespace tool
