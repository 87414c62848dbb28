/*
 * Follows the settings store through its cycle: setters change values in memory, Save writes them
 * to one file, and Reload forgets the memory so that the file is read again. The tests cover
 * normal values, wrong types, damaged files, failed saves and a writer killed in the middle of its
 * work. Store and paths are shared by the whole process, so the fixture moves the roots into a
 * temporary folder and clears the store around each test.
 */
#include "platform/io/Settings.h"

#include "TempFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::Files;
using platform::Log;
using platform::LogLevel;
using platform::Paths;
using platform::Settings;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::SetRoots(Paths::RootsUnder(folder.path()));
        // Drops values left in memory, after the roots have moved. The file is read on first use,
        // so a test may still write it after this call.
        Settings::Reload();
    }
    void TearDown() override
    {
        // The test's values are forgotten before the roots go back, so they do not reach whoever
        // uses the store next.
        Settings::Reload();
        Paths::Reset();
    }

    // An unusable store is kept next to the real one, under the same name with ".bad" added.
    static std::string Bad() { return Settings::File().string() + ".bad"; }

    TempFolder folder;
    Log::Capture log;
};

} // namespace

TEST_F(SettingsTest, ValuesSurviveSaveAndReload)
{
    Settings::SetInt("fullscreen", 1);
    Settings::SetInt("min", std::numeric_limits<int>::min());
    Settings::SetFloat("music", 0.6f);
    Settings::SetFloat("versionCode", 1.6f);
    Settings::SetString("lastProfile", "/home/p/Saves/Игрок \"1\".sav");
    Settings::SetString("empty", "");
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();

    EXPECT_EQ(Settings::GetInt("fullscreen", 7), 1);
    EXPECT_EQ(Settings::GetInt("min"), std::numeric_limits<int>::min());
    // Equality is exact: the short text 0.6 must parse back to the very float that was set.
    // Widened to double, 0.6f would print as 0.6000000238418579.
    EXPECT_EQ(Settings::GetFloat("music"), 0.6f);
    EXPECT_EQ(Settings::GetFloat("versionCode"), 1.6f);
    EXPECT_EQ(Settings::GetString("lastProfile"), "/home/p/Saves/Игрок \"1\".sav");
    // HasKey tells a stored empty string from a missing key, and the default "x" must not replace
    // it.
    EXPECT_TRUE(Settings::HasKey("empty"));
    EXPECT_EQ(Settings::GetString("empty", "x"), "");
    // Floats are stored in their short form.
    EXPECT_NE(Files::ReadText(Settings::File())->find("0.6,"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, MissingAndMistypedValuesGiveTheDefault)
{
    EXPECT_EQ(Settings::GetFloat("music", 0.6f), 0.6f);
    Settings::SetFloat("music", 0.25f);
    Settings::SetString("name", "7");
    // Getters do not convert: the float 0.25 is not cut to 0 and the string "7" is not parsed, so
    // both calls return their default.
    EXPECT_EQ(Settings::GetInt("music", 3), 3);
    EXPECT_EQ(Settings::GetInt("name", 4), 4);
    EXPECT_EQ(Settings::GetString("music", "d"), "d");
    Settings::SetInt("music", 2);
    EXPECT_EQ(Settings::GetInt("music"), 2) << "a key takes the type of its last value";
    EXPECT_EQ(Settings::GetFloat("music", -1), -1);

    Settings::DeleteKey("music");
    EXPECT_FALSE(Settings::HasKey("music"));
    // JSON has no way to write NaN, so the value is dropped with a warning and the key is not
    // created.
    Settings::SetFloat("nan", std::nanf(""));
    EXPECT_FALSE(Settings::HasKey("nan"));
    EXPECT_TRUE(log.Contains("nan", LogLevel::Warning));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("name"));
}

TEST_F(SettingsTest, NothingIsWrittenUntilSomethingChanges)
{
    // Reading a missing key does not count as a change, so Save succeeds without creating a file.
    Settings::GetInt("cursor");
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(fs::exists(Settings::File()));
    Settings::SetInt("cursor", 1);
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("cursor")) << "Reload forgets unsaved values";
}

TEST_F(SettingsTest, DamagedStoreReadsEmptyIsLoggedAndKeptAside)
{
    // Valid JSON that is not an object, such as [1, 2], counts as damaged too. The length 4 keeps
    // the leading zero byte, without which that case would be a second empty file.
    const std::string cases[] = {"{\"music\": 0.5", "[1, 2]", "", std::string("\0\xff\xfe{", 4), "\"text\""};
    for (const std::string& damaged : cases) {
        ASSERT_TRUE(Files::CreateFolder(Settings::File().parent_path()));
        ASSERT_TRUE(Files::WriteText(Settings::File(), damaged));
        Settings::Reload();
        // Clearing here loses nothing, because the file is read by the HasKey call below. It makes
        // each round prove its own error.
        log.Clear();

        EXPECT_FALSE(Settings::HasKey("music"));
        EXPECT_TRUE(log.Contains("stored settings damaged", LogLevel::Error)) << damaged;

        Settings::SetFloat("music", 0.7f);
        ASSERT_TRUE(Settings::Save());
        // Each round replaces the .bad file of the round before.
        EXPECT_EQ(*Files::ReadText(Bad()), damaged);
        Settings::Reload();
        EXPECT_EQ(Settings::GetFloat("music"), 0.7f);
    }
}

TEST_F(SettingsTest, UnusableEntriesAreDroppedAndTheOriginalKept)
{
    // 4294967296 is 2 to the power 32; cut to 32 bits it would turn into 0, so it is dropped
    // instead. Lists and booleans have no place in the store either.
    const std::string original = R"({"sfx": 0.9, "list": [1], "huge": 4294967296, "flag": true, "cursor": 1})";
    ASSERT_TRUE(Files::CreateFolder(Settings::File().parent_path()));
    ASSERT_TRUE(Files::WriteText(Settings::File(), original));
    EXPECT_EQ(Settings::GetFloat("sfx"), 0.9f);
    EXPECT_EQ(Settings::GetInt("cursor"), 1);
    EXPECT_FALSE(Settings::HasKey("list"));
    EXPECT_FALSE(Settings::HasKey("huge"));
    EXPECT_FALSE(Settings::HasKey("flag"));
    EXPECT_TRUE(log.Contains("'huge'", LogLevel::Warning));
    Settings::SetInt("rated", 1);
    ASSERT_TRUE(Settings::Save());
    // Saving loses the dropped entries, so the full original text has to be kept aside.
    EXPECT_EQ(*Files::ReadText(Bad()), original);
}

TEST_F(SettingsTest, FailedSaveIsReportedAndKeepsTheValues)
{
    // A file where the config folder should be.
    fs::create_directories(Settings::File().parent_path().parent_path());
    ASSERT_TRUE(Files::WriteText(Settings::File().parent_path(), "in the way"));
    Settings::SetInt("cursor", 1);
    auto saved = Settings::Save();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("stored settings not saved", LogLevel::Error));
    EXPECT_EQ(Settings::GetInt("cursor"), 1);
}

TEST_F(SettingsTest, WriteKilledHalfWayLeavesOldOrNewContent)
{
    // The old store: every key holds "old". The new one is large enough that writing it
    // takes a while, so the kills land before, during and after the write.
    for (int i = 0; i < 200; ++i) Settings::SetString("key" + std::to_string(i), "old");
    ASSERT_TRUE(Settings::Save());
    const std::string padding(4000, 'n');

    // The store is not reset between rounds. Once a child has finished a write, later rounds start
    // from the new content.
    for (int delayMicros : {0, 50, 200, 500, 1000, 2000, 4000, 8000, 16000, 50000}) {
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // These calls change only the child's memory; all 200 keys reach the file together in
            // Save.
            for (int i = 0; i < 200; ++i) Settings::SetString("key" + std::to_string(i), "new" + padding);
            for (int round = 0;; ++round) {
                // A changed value in each round gives Save something to write. Without it the loop
                // would soon stop touching the file.
                Settings::SetInt("round", round);
                // _exit skips the exit handlers inherited from the parent. A failed Save thus ends
                // the child normally, which the WIFSIGNALED check below reports.
                if (!Settings::Save()) _exit(2);
            }
        }
        usleep(static_cast<useconds_t>(delayMicros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        // The parent's memory still holds its own values from before the fork, so only a reload
        // shows what the child left in the file.
        Settings::Reload();
        log.Clear();
        const std::string first = Settings::GetString("key0");
        // Comparing each key with key0 catches a mixture of old and new values, even when the file
        // parses.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Settings::GetString("key" + std::to_string(i)), first) << delayMicros;
        ASSERT_TRUE(first == "old" || first == "new" + padding);
        EXPECT_FALSE(log.Contains("damaged"));
    }
}
