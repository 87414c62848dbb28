#include "velmoria-tool/sim/SimCommands.h"

#include "velmoria-tool/sim/Autoplay.h"
#include "velmoria-tool/sim/SimProtocol.h"
#include "velmoria-tool/sim/Simulation.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace tool {

namespace {

struct SimOptions {
    std::uint64_t seed = 1;
    std::string dataDir;
    int level = 0;
    int games = 1;
    bool undo = false;
};

void AddCommon(CLI::App& sub, SimOptions& options)
{
    // Checked as text: CLI11 would wrap a negative seed round, or cut a huge one short.
    const CLI::Validator wholeNumber(
        [](std::string& text) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

void AddSimCommands(CLI::App& app, std::function<void()>& run)
{
    // Lives as long as the app: the parsed values land here.
    auto options = std::make_shared<SimOptions>();

    auto* sim = app.add_subcommand("sim",
                                   "Play the game screen without a window, driven by commands on standard input");
    AddCommon(*sim, *options);
    sim->footer(SimProtocol::Help());
    sim->callback([&run, options] {
        run = [options] {
            Simulation simulation(options->seed, options->dataDir);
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
        run = [options] {
            Autoplay::Run(options->level, options->seed, options->games, options->dataDir, std::cout, options->undo);
        };
    });
}

} // namespace tool
