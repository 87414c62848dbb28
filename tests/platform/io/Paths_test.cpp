#include "platform/io/Paths.h"

#include "platform/io/Files.h"
#include "platform/io/Process.h"
#include "TempFolder.h"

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
    void Set(const char* name, const char* value) {
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        Paths::Reset();
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace

TEST(Paths, XdgFoldersFollowTheEnvironmentOrTheirDefaults) {
    TempFolder folder;
    const fs::path home = folder.path() / "home";
    const std::string absolute = (folder.path() / "xdg").string();
    struct Case {
        const char* value; // of every XDG variable
        fs::path data, config, state;
    } cases[] = {
        {nullptr, home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria"},
        {"", home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria"},
        {"relative/dir", home / ".local/share/velmoria", home / ".config/velmoria", home / ".local/state/velmoria"},
        {absolute.c_str(), fs::path(absolute) / "velmoria", fs::path(absolute) / "velmoria",
         fs::path(absolute) / "velmoria"},
    };
    for (const Case& c : cases) {
        Environment environment;
        environment.Set("HOME", home.c_str());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) environment.Set(name, c.value);
        Paths::Reset();
        EXPECT_EQ(Paths::DataFolder(), c.data) << (c.value ? c.value : "unset");
        EXPECT_EQ(Paths::ConfigFolder(), c.config);
        EXPECT_EQ(Paths::StateFolder(), c.state);
    }
}

TEST(Paths, EnvironmentIsReadOnceAndRootsCanBeReplaced) {
    TempFolder folder;
    Environment environment;
    environment.Set("XDG_DATA_HOME", (folder.path() / "first").c_str());
    Paths::Reset();
    const fs::path first = Paths::DataFolder();
    environment.Set("XDG_DATA_HOME", (folder.path() / "second").c_str());
    EXPECT_EQ(Paths::DataFolder(), first);

    Paths::SetRoots(Paths::RootsUnder(folder.path()));
    EXPECT_EQ(Paths::DataFolder(), folder.path() / "data/velmoria");
    EXPECT_EQ(Paths::ConfigFolder(), folder.path() / "config/velmoria");
    EXPECT_EQ(Paths::StateFolder(), folder.path() / "state/velmoria");
    EXPECT_EQ(Paths::DocumentsFolder(), folder.path() / "Documents");
}

TEST(Paths, DocumentsFolderAsksXdgUserDirElseHomeDocuments) {
    if (!platform::Process::Run({"xdg-user-dir", "DOCUMENTS"}, true)) GTEST_SKIP() << "xdg-user-dir is not installed";
    TempFolder folder;
    const fs::path home = folder.path() / "home";
    const fs::path config = folder.path() / "config";
    ASSERT_TRUE(Files::CreateFolder(config));
    Environment environment;
    environment.Set("HOME", home.c_str());
    environment.Set("XDG_CONFIG_HOME", config.c_str());

    // Nothing configured: xdg-user-dir answers with the home folder, which is not taken.
    Paths::Reset();
    EXPECT_EQ(Paths::DocumentsFolder(), home / "Documents");

    ASSERT_TRUE(Files::WriteText(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere; echo x\"\n"));
    Paths::Reset();
    EXPECT_EQ(Paths::DocumentsFolder(), home / "Papiere; echo x");
}

TEST(Paths, GameDataFolderIsTheSourceAssetsUnlessSet) {
    Paths::Reset();
    // The test program is not installed, so the source tree's assets serve.
    EXPECT_EQ(Paths::GameDataFolder(), fs::path(VELMORIA_SOURCE_ASSETS));
    Paths::SetGameDataFolder("/opt/game/data");
    EXPECT_EQ(Paths::GameDataFolder(), "/opt/game/data");
    Paths::SetGameDataFolder({});
    EXPECT_EQ(Paths::GameDataFolder(), fs::path(VELMORIA_SOURCE_ASSETS));
}
