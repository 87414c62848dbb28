/*
 * Registers the subcommands, parses the command line and then runs the chosen command. Parsing
 * does not do the work: a subcommand's callback stores a closure in run, which main calls
 * afterwards, so errors from the command and from parsing are handled apart. Commands share the
 * path strings, which is possible because one command is accepted per run.
 */
#include "cli/CommandLine.h"
#include "velmoria-tool/commands/FileCommands.h"
#include "velmoria-tool/sim/SimCommands.h"

#include <functional>
#include <iostream>
#include <string>

namespace {

// One line, whatever a file's names held.
std::string OneLine(std::string text)
{
    // The cast matters where char is signed: bytes of a UTF-8 letter would be negative, count as
    // below 0x20 and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app{"velmoria-tool: reads and writes the game's files."};
    cli::AddVersionFlag(app, "velmoria-tool");
    app.require_subcommand(1);

    // CLI11 keeps references to these strings and fills them during Parse, so they must outlive
    // app's parsing and the call to run.
    std::string file;
    std::string json;
    std::string out;
    std::function<void()> run;

    const auto dump =
        [&](const char* name, const char* help, void (*command)(const std::filesystem::path&, std::ostream&)) {
        auto* sub = app.add_subcommand(name, help);
        sub->add_option("FILE", file, "The file to read")->required();
        // command is copied because it is a parameter of this lambda, gone by the time the
        // callback fires; the references reach main's own variables.
        sub->callback([&, command] { run = [&, command] { command(file, std::cout); }; });
    };
    dump("nrbf-dump", "Print any binary remoting stream as its object graph in JSON", tool::NrbfDump);
    dump("profile-dump", "Print a profile file as JSON", tool::ProfileDump);
    dump("level-dump", "Print a level file as JSON", tool::LevelDump);

    const auto write = [&](const char* name, const char* help,
                           void (*command)(const std::filesystem::path&, const std::filesystem::path&)) {
        auto* sub = app.add_subcommand(name, help);
        sub->add_option("JSON", json, "The record as the dump prints it; members left out keep their start values")
            ->required();
        sub->add_option("OUT", out, "The file to write; replaced only when everything succeeded")->required();
        sub->callback([&, command] { run = [&, command] { command(json, out); }; });
    };
    write("profile-write", "Write a profile file from JSON", tool::ProfileWrite);
    write("level-write", "Write a level file from JSON", tool::LevelWrite);
    // Comes before the name check below, so commands added here count as known.
    tool::AddSimCommands(app, run);

    // CLI11 would call an unknown command a missing one.
    if (argc > 1 && argv[1][0] != '-') {
        std::string commands;
        bool known = false;
        // The empty filter returns the registered subcommands; without an argument the call would
        // return those already parsed, none at this point.
        for (const CLI::App* sub : app.get_subcommands({})) {
            known = known || sub->get_name() == argv[1];
            commands += (commands.empty() ? "" : ", ") + sub->get_name();
        }
        if (!known) {
            std::cerr << "velmoria-tool: unknown command '" << OneLine(argv[1]) << "' (" << commands << ")\n";
            return cli::kRefused;
        }
    }
    if (const auto exit = cli::Parse(app, argc, argv)) return *exit;
    try {
        run();
    } catch (const std::exception& e) {
        std::cerr << "velmoria-tool: " << OneLine(e.what()) << '\n';
        return cli::kRefused;
    }
    return 0;
} catch (...) {
    // Handles throws from outside the inner try, such as option setup, and those not derived from
    // std::exception.
    return cli::Failed("velmoria-tool");
}
