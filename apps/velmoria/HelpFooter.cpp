/*
 * Builds a text of the game's file places, each with a label, the path asked from Paths, Settings
 * or Log at the time of the call, and what moves it.
 */
#include "HelpFooter.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"

std::string HelpFooter()
{
    using platform::Paths;
    // Labels are padded to 12 characters; with the two spaces before them, paths start after 14,
    // level with the bracket on the line below.
    const auto place = [](const char* what, const std::filesystem::path& path, const char* movedBy) {
        return std::string("  ") + what + path.string() + "\n              (" + movedBy + ")\n";
    };
    return "Files:\n" +
           place("game data   ", Paths::GameDataFolder(),
                 "--data-dir, else $VELMORIA_DATA_DIR, else <prefix>/share/velmoria") +
           place("settings    ", platform::Settings::File(), "$XDG_CONFIG_HOME/velmoria") +
           place("profiles    ", Paths::DataFolder() / "Saves",
                 "$XDG_DATA_HOME/velmoria/Saves, profile.sav and profile-N.sav") +
           place("lock        ", Paths::DataFolder() / "foi.dan",
                 "$XDG_DATA_HOME/velmoria; held while the game runs, so a second copy quits") +
           place("log         ", platform::Log::DefaultFilePath(), "$XDG_STATE_HOME/velmoria") +
           "The game writes nowhere else.";
}
