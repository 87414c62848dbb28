#include "platform/io/Paths.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv)
{
    CLI::App app{"Velmoria: a solitaire adventure in seven locations."};
    bool headless = false;
    int frames = 0;
    app.add_flag("--headless", headless, "Run the game screen without a window");
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Read the game's data from this folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    if (!dataDir.empty()) platform::Paths::SetGameDataFolder(std::filesystem::absolute(dataDir));
    return 0;
}
