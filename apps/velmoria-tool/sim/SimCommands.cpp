/*
 * Defines the simulation's subcommands for CLI11 and binds their options to one shared SimOptions.
 * Parsing fills those values, and a subcommand's callback only stores a closure in run; the game
 * work starts when the caller invokes it afterwards. The closures share ownership of the options,
 * which therefore outlive AddSimCommands. Before playing, solve and level-report merge the common
 * seed and data folder into a copy of the nested solver settings.
 */
#include "velmoria-tool/sim/SimCommands.h"

#include "velmoria-tool/sim/Autoplay.h"
#include "velmoria-tool/sim/LevelReport.h"
#include "velmoria-tool/sim/SimProtocol.h"
#include "velmoria-tool/sim/Simulation.h"
#include "velmoria-tool/sim/Soak.h"
#include "velmoria-tool/sim/Solver.h"

#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace tool {

namespace {

// One set of values serves every subcommand, so a default changed here changes for each subcommand
// that binds the field. An empty folder string means the option was not given.
struct SimOptions {
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string profileDir;
    std::string documentsDir;
    bool fromStart = false;
    bool map = false;
    int level = 0;
    // Bound by autoplay and level-report; solve binds the separate count inside its solver
    // options, so the two defaults are independent.
    int games = 1;
    int levels = 1000;
    bool undo = false;
    std::string file;
    Solver::Options solve;
    std::string resources = "assets/Resources";
    std::string out = "docs/levels.md";
};

// Each subcommand calls this once, and all the calls bind the same two fields, so seed and data
// folder mean the same everywhere.
void AddCommon(CLI::App& sub, SimOptions& options)
{
    // Checked as text: CLI11 would wrap a negative seed round, or cut a huge one short.
    const CLI::Validator wholeNumber(
        [](std::string& text) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12x" stops at the x and is refused, "-1" has no digit
        // where an unsigned number must start, and 18446744073709551616 is one past the largest
        // value and reports an error. CLI11 takes an empty string as a pass and any other as the
        // error text.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return std::string();
        return "expected a whole number 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               ", got \"" + text + "\"";
        },
        "UINT64");
    sub.add_option("--seed", options.seed, "Seed of the game's randomness (the same seed plays the same game)")
        ->check(wholeNumber)
        ->capture_default_str();
    sub.add_option("--data-dir", options.dataDir, "Read the game's data from this folder")
        ->check(CLI::ExistingDirectory);
}

} // namespace

// The callbacks keep a reference to run, so the caller's function object must still exist when the
// arguments are parsed.
void AddSimCommands(CLI::App& app, std::function<void()>& run)
{
    // Lives as long as the app: the parsed values land here.
    auto options = std::make_shared<SimOptions>();

    auto* sim = app.add_subcommand("sim",
                                   "Play the game screen without a window, driven by commands on standard input");
    AddCommon(*sim, *options);
    sim->add_option("--profile-dir", options->profileDir,
                    "Keep the profiles in DIR/Saves and start from its chosen profile, as the game does with "
                    "its data folder (default: a folder of the simulation's own, removed at the end)")
        ->check(CLI::ExistingDirectory);
    sim->add_option("--documents-dir", options->documentsDir,
                    "The extras copy into DIR/Velmoria, standing for the player's documents folder (default: a "
                    "folder of the simulation's own)")
        ->check(CLI::ExistingDirectory);
    sim->add_flag("--from-start", options->fromStart,
                  "Start the whole game as a player does (start-up, logos, loading) and wait at the main menu");
    sim->add_flag("--map", options->map, "Start on the campaign map (as 'map open'), not on an empty screen");
    sim->footer(SimProtocol::Help());
    sim->callback([&run, options] {
        run = [options] {
            // The simulation is a local of the closure, so it lives until the protocol loop
            // returns. The documents folder is replaced before the game starts or the map opens,
            // so that both already run with it. With both flags the start-up runs first and the
            // map opens after it.
            Simulation simulation(options->seed, options->dataDir, options->profileDir);
            if (!options->documentsDir.empty()) simulation.SetDocumentsFolder(options->documentsDir);
            if (options->fromStart) simulation.FromStart();
            if (options->map) simulation.OpenMap();
            SimProtocol(simulation).Run(std::cin, std::cout);
        };
    });

    auto* autoplay = app.add_subcommand("autoplay", "Let a simple player play a campaign level and report the outcome");
    AddCommon(*autoplay, *options);
    autoplay->add_option("--level", options->level, "The campaign level, 0 to 279")
        ->required()
        ->check(CLI::Range(0, 279));
    autoplay->add_option("--games", options->games, "How many games, each with the next seed")
        ->capture_default_str()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    autoplay->add_flag("--undo", options->undo, "When stuck, press undo while the level allows it");
    autoplay->callback([&run, options] {
        // The values are read through the shared pointer when run is called, not copied when the
        // callback fires.
        run = [options] {
            Autoplay::Run(options->level, options->seed, options->games, options->dataDir, std::cout, options->undo);
        };
    });

    auto* soak = app.add_subcommand(
        "soak", "Play many campaign levels in one run, with tools, bonuses and undo, and report the memory in use");
    AddCommon(*soak, *options);
    soak->add_option("--levels", options->levels, "How many levels, each another place of the campaign")
        ->capture_default_str()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    soak->callback([&run, options] {
        run = [options] { Soak::Run(options->levels, options->seed, options->dataDir, std::cout); };
    });

    auto* solve = app.add_subcommand("solve", "Play many deals of a level file and report how often they are cleared");
    AddCommon(*solve, *options);
    solve->add_option("FILE", options->file, "The level file")->required()->check(CLI::ExistingFile);
    solve->add_option("--difficulty", options->solve.difficulty, "0 normal, 1 timed, 2 relaxed")
        ->capture_default_str()
        ->check(CLI::Range(0, 2));
    solve->add_option("--games", options->solve.games, "How many games, each with the next seed")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // Maps the typed name to the enumeration and refuses unknown names. The default_str below
    // changes the help text only; a run without the option uses the value Solver::Options starts
    // with, so the two must be kept in step.
    solve->add_option("--player", options->solve.player, "greedy (the autoplay player) or search")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Solver::Player>{{"greedy", Solver::Player::Greedy},
                                                                                  {"search", Solver::Player::Search}}))
        ->default_str("search");
    solve->add_option("--jobs", options->solve.jobs, "Games at a time (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    solve->add_option("--cache", options->solve.cache,
                      "Keep the games played in this folder and play only those not kept there (the same build, "
                      "level file, player, difficulty and seed play the same game)");
    solve->callback([&run, options] {
        run = [options] {
            // Works on a copy so the shared options stay as parsed. --seed and --data-dir land in
            // the common fields, not in the solver's own, so without the next two assignments
            // solve would ignore them.
            Solver::Options solveOptions = options->solve;
            solveOptions.seed = options->seed;
            solveOptions.dataFolder = options->dataDir;
            Solver::Run(options->file, solveOptions, std::cout);
        };
    });

    auto* report = app.add_subcommand("level-report", "Measure every campaign level and write the table and its plot");
    AddCommon(*report, *options);
    report->add_option("--resources", options->resources, "The folder of the level files")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    // The count is per player, and Measure plays three line-ups (greedy, search, relaxed): 20 here
    // means 60 games for each level. It is stored in the common games field and copied into the
    // solver options before measuring.
    report->add_option("--games", options->games, "Deals of each level for each player")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    report->add_option("--out", options->out, "The Markdown page; the plot goes beside it as levels.png")
        ->capture_default_str();
    report->add_option("--jobs", options->solve.jobs, "Games at a time (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    report->add_option("--cache", options->solve.cache,
                       "Where the games played are kept, so that a level is played again only when it or the tool "
                       "changed (default: $XDG_CACHE_HOME/velmoria/solver)");
    report->add_flag("--fresh", options->solve.fresh, "Play every game again, whatever the cache keeps");
    report->callback([&run, options] {
        // Filled in here rather than as the field's default, because solve shares the field and
        // must stay without a cache unless one is named. It happens while parsing, before the
        // closure copies the solver options.
        if (options->solve.cache.empty()) options->solve.cache = platform::Paths::CacheFolder() / "solver";
        run = [options] {
            Solver::Options solving = options->solve;
            solving.games = options->games;
            solving.seed = options->seed;
            solving.dataFolder = options->dataDir;
            // Player and difficulty need no setting, as Measure overwrites both for each line-up.
            // Progress goes to standard error, which leaves standard output to the closing line.
            const auto rows = LevelReport::Measure(options->resources, solving, std::cerr);
            const std::filesystem::path page = options->out;
            // The page links the picture by its bare name, so both must share a folder:
            // docs/levels.md gives docs/levels.png, and a page without a folder puts the picture
            // in the current one.
            const auto png = page.parent_path() / "levels.png";
            // Drawn before the page is written: Plot throws when gnuplot fails, and then no page
            // appears that links a picture not drawn.
            LevelReport::Plot(rows, png);
            if (auto written = platform::Files::WriteText(page,
                                                          LevelReport::Markdown(rows, options->games, "levels.png"));
                !written)
                throw SimError("cannot write '" + page.string() + "': " + written.ErrorMessage());
            std::cout << "wrote " << page.string() << " and " << png.string() << std::endl;
        };
    });
}

} // namespace tool
