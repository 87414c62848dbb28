/*
 * Checks how the program's folders are derived from environment variables, from xdg-user-dir and
 * from explicit settings. The folders are worked out once and then remembered, so each change to
 * the environment has to be followed by a reset before it shows. A helper class changes the
 * variables and restores them when it goes out of scope, which keeps the cases independent of each
 * other and of the user's own setup.
 */
#include "platform/io/Paths.h"

#include "TempFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using platform::Files;
using platform::Paths;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    void Set(const char* name, const char* value)
    {
        // Saves a name just the first time, so setting it twice in a test still restores the value
        // from before the test.
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional records that the variable was not set, so that it is unset again
            // rather than left empty.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // Comes after the variables are restored, so that folders worked out from the test's
        // values are forgotten and the next lookup sees the old ones.
        Paths::Reset();
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace

TEST(Paths, XdgFoldersFollowTheEnvironmentOrTheirDefaults)
{
    TempFolder folder;
    const fs::path home = folder.path() / "home";
    const std::string absolute = (folder.path() / "xdg").string();
    struct Case {
        const char* value; // of every XDG variable
        // Unset, empty and relative values lead to the defaults below the home folder. An absolute
        // value is used, and all four folders coincide because the loop gives the four variables
        // the same value.
        fs::path data, config, state, cache;
    } cases[] = {
        {nullptr, home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria",
         home / ".cache/velmoria"},
        {"", home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria",
         home / ".cache/velmoria"},
        {"relative/dir", home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria",
         home / ".cache/velmoria"},
        {absolute.c_str(), fs::path(absolute) / "velmoria", fs::path(absolute) / "velmoria",
         fs::path(absolute) / "velmoria", fs::path(absolute) / "velmoria"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case is undone before the next one starts.
        Environment environment;
        environment.Set("HOME", home.c_str());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.Set(name, c.value);
        Paths::Reset();
        EXPECT_EQ(Paths::DataFolder(), c.data) << (c.value ? c.value : "unset");
        EXPECT_EQ(Paths::ConfigFolder(), c.config);
        EXPECT_EQ(Paths::StateFolder(), c.state);
        EXPECT_EQ(Paths::CacheFolder(), c.cache);
    }
}

TEST(Paths, EnvironmentIsReadOnceAndRootsCanBeReplaced)
{
    TempFolder folder;
    Environment environment;
    environment.Set("XDG_DATA_HOME", (folder.path() / "first").c_str());
    Paths::Reset();
    const fs::path first = Paths::DataFolder();
    environment.Set("XDG_DATA_HOME", (folder.path() / "second").c_str());
    // Still the first folder, as there was no reset after the second change.
    EXPECT_EQ(Paths::DataFolder(), first);

    Paths::SetRoots(Paths::RootsUnder(folder.path()));
    EXPECT_EQ(Paths::DataFolder(), folder.path() / "data/velmoria");
    EXPECT_EQ(Paths::ConfigFolder(), folder.path() / "config/velmoria");
    EXPECT_EQ(Paths::StateFolder(), folder.path() / "state/velmoria");
    // Unlike the other folders, this one gets no subfolder of the program's own.
    EXPECT_EQ(Paths::DocumentsFolder(), folder.path() / "Documents");
    EXPECT_EQ(Paths::CacheFolder(), folder.path() / "cache/velmoria");
}

TEST(Paths, DocumentsFolderAsksXdgUserDirElseHomeDocuments)
{
    if (!platform::Process::Run({"xdg-user-dir", "DOCUMENTS"}, true)) GTEST_SKIP() << "xdg-user-dir is not installed";
    TempFolder folder;
    const fs::path home = folder.path() / "home";
    const fs::path config = folder.path() / "config";
    // Writing a file does not create its parent, so the folder is needed before user-dirs.dirs is
    // written below.
    ASSERT_TRUE(Files::CreateFolder(config));
    Environment environment;
    environment.Set("HOME", home.c_str());
    environment.Set("XDG_CONFIG_HOME", config.c_str());

    // Nothing configured: xdg-user-dir answers with the home folder, which is not taken.
    Paths::Reset();
    EXPECT_EQ(Paths::DocumentsFolder(), home / "Documents");

    // The space and the semicolon check that the answer is taken as one path and not run through a
    // shell, which would cut it at the semicolon. $HOME is expanded to the temporary home.
    ASSERT_TRUE(Files::WriteText(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere; echo x\"\n"));
    // Without this the earlier answer would be returned again.
    Paths::Reset();
    EXPECT_EQ(Paths::DocumentsFolder(), home / "Papiere; echo x");
}

// --data-dir (SetGameDataFolder) wins over $VELMORIA_DATA_DIR, which wins over the source tree's
// assets (the test program is not installed, so there is no <prefix>/share/velmoria beside it).
TEST(Paths, GameDataFolderIsTheOneSetElseTheEnvironmentsElseTheSourceAssets)
{
    // The build passes this path in as a macro.
    const fs::path source(VELMORIA_SOURCE_ASSETS);
    struct Case {
        const char* variable;
        fs::path expected;
    } cases[] = {
        {nullptr, source},
        {"", source},
        {"/opt/game/data", "/opt/game/data"},
        {"relative/data", fs::current_path() / "relative/data"},
    };
    for (const Case& c : cases) {
        Environment environment;
        environment.Set("VELMORIA_DATA_DIR", c.variable);
        Paths::Reset();
        EXPECT_EQ(Paths::GameDataFolder(), c.expected) << (c.variable ? c.variable : "unset");
        // Takes effect without a reset, although the folder has just been looked up.
        Paths::SetGameDataFolder("/srv/given");
        EXPECT_EQ(Paths::GameDataFolder(), "/srv/given");
        // An empty path withdraws the setting, and the variable or the source assets count again.
        Paths::SetGameDataFolder({});
        EXPECT_EQ(Paths::GameDataFolder(), c.expected);
    }
}
