/*
 * Works out where the game keeps its files, from overrides, environment variables and fallbacks.
 * Each getter goes through Resolve, which runs the lookup once and keeps the answer in a slot of
 * the shared PathState. An empty slot means "not looked up yet", so overriding a folder is filling
 * its slot and forgetting it is emptying the slot. One mutex guards the slots, also while a lookup
 * runs.
 */
#include "platform/io/Paths.h"

#include "platform/io/Process.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "velmoria";

fs::path HomeFolder()
{
    // An empty HOME counts as unset. The user database comes next, and the temporary folder is the
    // last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::temp_directory_path();
}

// XDG base folders: the variable counts only when it holds an absolute path.
fs::path XdgFolder(const char* variable, const fs::path& fallback)
{
    // A relative value is ignored: "data" in XDG_DATA_HOME gives ~/.local/share, just as if it
    // were unset.
    if (const char* value = std::getenv(variable); value && *value == '/') return fs::path(value);
    return HomeFolder() / fallback;
}

fs::path FindDocuments()
{
    fs::path home = HomeFolder();
    Result<Process::Outcome> answer = Process::Run({"xdg-user-dir", "DOCUMENTS"}, true);
    if (answer && answer->exitCode == 0) {
        // The answer ends with a line break that would otherwise become part of the path:
        // "/home/user/Docs\n" is cut to "/home/user/Docs".
        std::string text = answer->output;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // xdg-user-dir answers with the home folder itself when nothing is configured;
        // copies of game files do not belong loose in there.
        if (!text.empty() && text.front() == '/' && fs::path(text) != home) return text;
    }
    return home / "Documents";
}

fs::path FindGameData()
{
    std::error_code ec;
    if (const char* value = std::getenv("VELMORIA_DATA_DIR"); value && *value) {
        // Made absolute now, so a later change of the working folder cannot move it.
        fs::path folder = fs::absolute(value, ec);
        return ec ? fs::path(value) : folder;
    }
    // On Linux this link names the running executable, whatever the working folder or argv[0].
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The install rules put the data at this path relative to the executable's folder.
        fs::path installed = (exe.parent_path() / VELMORIA_INSTALLED_DATA).lexically_normal();
        if (fs::is_directory(installed, ec)) return installed;
    }
    // Returned without checking that it exists, so a missing folder shows up only when something
    // is read from it.
    return VELMORIA_SOURCE_ASSETS;
}

struct PathState {
    std::mutex mutex;
    std::optional<fs::path> data, config, state, documents, cache, gameData;
};

PathState& State()
{
    static PathState state;
    return state;
}

// Holds the mutex during find(), so threads asking at the same time wait for one lookup instead of
// repeating it. For that reason find() must call neither Paths nor Log::Write, which may ask for
// StateFolder and lock the same mutex again. The path is returned by value, so a later override
// cannot change it under the caller.
template <class Find>
fs::path Resolve(std::optional<fs::path> PathState::*slot, Find find)
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    std::optional<fs::path>& value = state.*slot;
    if (!value) value = find();
    return *value;
}

} // namespace

fs::path Paths::DataFolder()
{
    return Resolve(&PathState::data, [] { return XdgFolder("XDG_DATA_HOME", ".local/share") / kGameFolder; });
}

fs::path Paths::ConfigFolder()
{
    return Resolve(&PathState::config, [] { return XdgFolder("XDG_CONFIG_HOME", ".config") / kGameFolder; });
}

fs::path Paths::StateFolder()
{
    return Resolve(&PathState::state, [] { return XdgFolder("XDG_STATE_HOME", ".local/state") / kGameFolder; });
}

fs::path Paths::CacheFolder()
{
    return Resolve(&PathState::cache, [] { return XdgFolder("XDG_CACHE_HOME", ".cache") / kGameFolder; });
}

fs::path Paths::DocumentsFolder()
{
    return Resolve(&PathState::documents, FindDocuments);
}

fs::path Paths::GameDataFolder()
{
    return Resolve(&PathState::gameData, FindGameData);
}

void Paths::SetGameDataFolder(fs::path folder)
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    // Emptying the slot makes the next GameDataFolder call search again.
    if (folder.empty()) state.gameData.reset();
    else
        state.gameData = std::move(folder);
}

// Leaves the game data folder as it is. An empty path in roots still fills its slot and is
// returned as it stands, with no fallback to the environment. A log file already open stays where
// it is until Log closes it.
void Paths::SetRoots(Roots roots)
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    state.data = std::move(roots.data);
    state.config = std::move(roots.config);
    state.state = std::move(roots.state);
    state.documents = std::move(roots.documents);
    state.cache = std::move(roots.cache);
}

Paths::Roots Paths::RootsUnder(const fs::path& base)
{
    // The order must match the fields of Roots. Documents gets no game folder, as in
    // DocumentsFolder: "/tmp/t" gives "/tmp/t/data/velmoria" but "/tmp/t/Documents".
    return {base / "data" / kGameFolder, base / "config" / kGameFolder, base / "state" / kGameFolder,
            base / "Documents", base / "cache" / kGameFolder};
}

void Paths::Reset()
{
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    state.data.reset();
    state.config.reset();
    state.state.reset();
    state.documents.reset();
    state.cache.reset();
    state.gameData.reset();
}

} // namespace platform
