#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace cli {

// Every program exits with this when it refuses its command line or the input it names.
inline constexpr int kRefused = 2;

// --version: prints "<program> <version>" on standard output; Parse then answers 0.
inline void AddVersionFlag(CLI::App& app, const char* program)
{
    app.set_version_flag("--version", std::string(program) + " " + VELMORIA_VERSION, "Print the version and exit");
}

// Parses the command line. Empty when the program is to go on; otherwise its exit code: 0
// after --help (help is an answer), kRefused for a wrong command line, which is then explained
// in one line on standard error, "program: reason".
inline std::optional<int> Parse(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        std::string reason = e.what();
        for (char& c : reason)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        const std::string program = std::filesystem::path(app.get_name()).filename().string();
        std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
        return kRefused;
    }
    return std::nullopt;
}

// What a program says when an error it did not expect stopped it, from inside a catch: one line
// on standard error, and the exit code 1.
inline int Failed(const char* program) noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unknown error\n", program);
    }
    return 1;
}

} // namespace cli
