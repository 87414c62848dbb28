// The stored settings and a profile file survive their writer dying at any moment, a full disk
// and a read-only folder: every file reads back whole, as its old or its new version.
// VELMORIA_SOAK_KILLS sets the number of kills (scripts/soak runs 10,000).
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::Files;
using platform::Log;
using platform::Paths;
using platform::Settings;
namespace fs = std::filesystem;

namespace {

// Version v of both files: its number and a text of a length that changes with it, so a file
// holding parts of two versions does not pass as either.
std::string Payload(int version)
{
    return std::string(1000 + 700 * static_cast<std::size_t>(version % 7), static_cast<char>('a' + version % 26)) +
           std::to_string(version);
}

class CrashSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::SetRoots(Paths::RootsUnder(folder.path()));
        Settings::Reload();
        ASSERT_TRUE(Files::CreateFolder(ProfileFile().parent_path()));
    }
    void TearDown() override
    {
        Settings::Reload();
        Paths::Reset();
    }

    fs::path ProfileFile() const { return folder.path() / "saves" / "profile.sav"; }

    // Writes version `version` of both files; the reason of the first failure, or nothing.
    std::string Save(int version) const
    {
        Settings::SetInt("version", version);
        Settings::SetString("payload", Payload(version));
        SaveData profile;
        profile.maxCombo = version;
        profile.playerName = Payload(version);
        for (const auto& written : {Settings::Save(), Files::Write(ProfileFile(), ::ProfileFile::Write(profile))}) {
            if (!written) return written.ErrorMessage();
        }
        return {};
    }

    // The versions on disk, each checked whole; -1 for a file not written yet.
    std::pair<int, int> Versions() const
    {
        Settings::Reload();
        log.Clear();
        const int settings = Settings::GetInt("version", -1);
        EXPECT_EQ(Settings::GetString("payload", Payload(-1)), Payload(settings));
        EXPECT_FALSE(log.Contains("stored settings")) << "the settings did not read back whole";
        if (!Files::FileExists(ProfileFile())) return {settings, -1};
        const auto bytes = Files::ReadBytes(ProfileFile());
        EXPECT_TRUE(bytes) << bytes.ErrorMessage();
        try {
            const SaveData profile = ::ProfileFile::Read(*bytes);
            EXPECT_EQ(profile.playerName, Payload(profile.maxCombo));
            return {settings, profile.maxCombo};
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the profile did not read back whole: " << error.what();
            return {settings, -2};
        }
    }

    // Runs `child` in a forked process and gives its exit status (128 + signal when killed).
    template <class Child>
    static int InChild(Child child, int killAfterMicros = -1)
    {
        const pid_t pid = fork();
        if (pid < 0) return -1;
        if (pid == 0) _exit(child());
        if (killAfterMicros >= 0) {
            usleep(static_cast<useconds_t>(killAfterMicros));
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const fs::path& folderOf : {Settings::File().parent_path(), ProfileFile().parent_path()}) {
            const auto files = Files::List(folderOf, "*.tmp");
            if (!files) continue;
            for (const fs::path& file : *files) names.push_back(file.filename().string());
        }
        return names;
    }

    TempFolder folder;
    mutable Log::Capture log;
};

TEST_F(CrashSafety, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewVersionWhole)
{
    const char* soak = std::getenv("VELMORIA_SOAK_KILLS");
    const int kills = soak ? std::atoi(soak) : 300;
    std::mt19937 random(20240611);
    // Up to a few writes of both files, so kills land before, inside and between them.
    std::uniform_int_distribution<int> delay(0, 6000);
    std::pair<int, int> last{-1, -1};
    int leftTemporary = 0;
    for (int round = 0; round < kills; ++round) {
        const int start = std::max(last.first, last.second) + 1;
        const int status = InChild(
            [&] {
            for (int version = start;; ++version)
                if (!Save(version).empty()) return 1;
            },
            delay(random));
        ASSERT_EQ(status, 128 + SIGKILL) << "the writer stopped on its own at kill " << round;
        const auto now = Versions();
        ASSERT_FALSE(HasFailure()) << "at kill " << round;
        // Old or new: never older than what was read before.
        ASSERT_GE(now.first, last.first);
        ASSERT_GE(now.second, last.second);
        leftTemporary += !Temporaries().empty();
        last = now;
    }
    std::cout << kills << " kills, " << leftTemporary << " left a temporary beside a file, 0 unreadable files\n";
    // The next whole write clears what the killed writers left.
    ASSERT_EQ(Save(last.first + 1), "");
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

TEST_F(CrashSafety, AFullDiskOrAReadOnlyFolderIsAClearErrorAndTheOldFilesStay)
{
    ASSERT_EQ(Save(3), "");
    struct Case {
        const char* what;
        const char* reason; // as the error gives it
        int (*prepare)(const fs::path& root);
    };
    const Case cases[] =
        {
            {"full disk", "File too large",
             [](const fs::path&) {
        // Room for a little but not for either file.
        const rlimit limit{512, 512};
        signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &limit);
             }},
            {"read-only folders", "Permission denied",
             [](const fs::path& root) {
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_directory()) chmod(entry.path().c_str(), 0555);
        chmod(root.c_str(), 0555);
        // Root writes anywhere: the child gives up its rights first.
        return getuid() == 0 ? setuid(65534) : 0;
             }},
               };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = InChild([&] {
            if (c.prepare(folder.path()) != 0) return 3;
            const std::string said = Save(4);
            if (said.empty()) return 1;
            std::cerr << said << '\n';
            return said.find(c.reason) != std::string::npos && said.find(folder.path().string()) != std::string::npos
                       ? 0
                       : 2;
        });
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
        EXPECT_EQ(status, 0) << "0: refused with the path and the reason; 1: saved; 2: another error; 3: no setup";
        EXPECT_EQ(Versions(), std::make_pair(3, 3));
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    }
}

} // namespace
