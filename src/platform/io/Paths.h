#pragma once

#include <filesystem>

namespace platform {

// The folders the game reads and writes. Environment lookups are made once, on first use;
// tests replace the roots with SetRoots so nothing touches the real home folder.
class Paths {
public:
    struct Roots {
        std::filesystem::path data;      // persistent data: profiles, the instance lock
        std::filesystem::path config;    // stored settings
        std::filesystem::path state;     // the log
        std::filesystem::path documents; // the user's documents folder (extras copies)
        std::filesystem::path cache;     // what can be made again: the solver's games
    };

    // $XDG_DATA_HOME/velmoria (default ~/.local/share/velmoria).
    static std::filesystem::path DataFolder();
    // $XDG_CONFIG_HOME/velmoria (default ~/.config/velmoria).
    static std::filesystem::path ConfigFolder();
    // $XDG_STATE_HOME/velmoria (default ~/.local/state/velmoria).
    static std::filesystem::path StateFolder();
    // $XDG_CACHE_HOME/velmoria (default ~/.cache/velmoria).
    static std::filesystem::path CacheFolder();
    // `xdg-user-dir DOCUMENTS`, else ~/Documents.
    static std::filesystem::path DocumentsFolder();

    // The game's own data: --data-dir when given, else $VELMORIA_DATA_DIR, else
    // <prefix>/share/velmoria beside the installed executable, else (a build tree's executable)
    // the source tree's assets folder.
    static std::filesystem::path GameDataFolder();
    // An empty path goes back to the installed or source data.
    static void SetGameDataFolder(std::filesystem::path folder);

    static void SetRoots(Roots roots);
    // Roots for a test: data/, config/, state/, Documents/ and cache/ below one folder.
    static Roots RootsUnder(const std::filesystem::path& base);
    // Forgets every override; the environment is read again on next use.
    static void Reset();
};

} // namespace platform
