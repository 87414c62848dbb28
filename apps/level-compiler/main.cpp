/*
 * Parses the design paths and the resources folder, then hands them to LevelCompiler to write the
 * level files or, with --check, to list the outdated ones. An exception from that work goes to
 * stderr and ends the run with kRefused.
 */
#include "cli/CommandLine.h"
#include "level-compiler/compiler/LevelCompiler.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
try {
    CLI::App app{
        "velmoria-level-compile: compiles level designs (content/levels/*.level) into the game's level files."};

    std::vector<std::filesystem::path> designs;
    std::filesystem::path resources;
    bool check = false;
    // The vector takes several paths, and ExistingFile turns away a missing one while parsing,
    // before a design is compiled.
    app.add_option("DESIGN", designs, "The level designs to compile")->required()->check(CLI::ExistingFile);
    app.add_option("--resources", resources,
                   "The game's Resources folder; each level goes to Locations/Location_L/N.bytes")
        ->required();
    app.add_flag("--check", check,
                 "Write nothing; list the level files that differ from a fresh compile and fail if any");
    if (const auto exit = cli::Parse(app, argc, argv)) return *exit;

    try {
        if (check) {
            const auto stale = levels::LevelCompiler::Stale(designs, resources);
            for (const auto& file : stale) std::cout << "out of date: " << file.string() << '\n';
            // Outdated files exit with 1, so a build script can tell them from a clean run.
            return stale.empty() ? 0 : 1;
        }
        for (const auto& file : levels::LevelCompiler::WriteAll(designs, resources))
            std::cout << "wrote " << file.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "velmoria-level-compile: " << e.what() << '\n';
        return cli::kRefused;
    }
    return 0;
} catch (...) {
    // Reached by what the inner handler does not cover, such as a throw during option setup.
    return cli::Failed("velmoria-level-compile");
}
