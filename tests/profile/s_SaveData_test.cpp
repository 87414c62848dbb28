/*
 * Runs the saving and loading of settings and profiles against real files in a temporary folder.
 * Settings pass between static fields and the settings store, while profiles pass between the
 * static current profile and files in the save folder, with the last profile's path deciding which
 * one the next start loads. To imitate a new run, tests reset the statics or reload the settings
 * and then load again. The later tests damage files, limit file size and kill a saving process to
 * see what is left on disk.
 */
#include "profile/s_SaveData.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/Statics.h"
#include "profile/ProfileFile.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Files;
using platform::Settings;

class SaveDataTest : public ::testing::Test {
protected:
    // The roots come first, so that the settings are reloaded from the temporary folder and not
    // from the user's own.
    void SetUp() override
    {
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        Settings::Reload();
        platform::Statics::ResetAll();
    }
    void TearDown() override
    {
        Settings::Reload();
        platform::Paths::Reset();
    }

    // The file must exist, as the result of reading it is dereferenced unchecked.
    static SaveData ReadProfile(const fs::path& file) { return ProfileFile::Read(*Files::ReadBytes(file)); }
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void WriteProfile(const SaveData& profile, const fs::path& file)
    {
        ASSERT_TRUE(Files::CreateFolder(file.parent_path()));
        ASSERT_TRUE(Files::Write(file, ProfileFile::Write(profile)));
    }
    // New fills the static profile and returns a reference to it, so a copy is taken before the
    // static one is blanked. A test can then tell a loaded profile from the one it prepared.
    static SaveData Named(const std::string& name)
    {
        SaveData profile = s_Player::New(name, "");
        s_Player::saveData = SaveData();
        return profile;
    }
    // Lists the copies set aside for the first profile; their names carry a suffix after the usual
    // file name.
    static std::vector<fs::path> Damaged() { return *Files::List(s_SaveData::SaveFolder(), "profile.sav.damaged-*"); }

    TempFolder folder;
    platform::Log::Capture log;
};

TEST_F(SaveDataTest, FirstRunCreatesTheDefaultProfileAndReadsDefaultSettings)
{
    s_SaveData::LoadCommonData();
    EXPECT_TRUE(s_SaveData::fullscreen);
    EXPECT_FALSE(s_SaveData::cursor);
    EXPECT_FLOAT_EQ(s_SaveData::music, 0.6f);
    EXPECT_FLOAT_EQ(s_SaveData::sfx, 0.9f);
    EXPECT_FLOAT_EQ(s_SaveData::ambience, 0.75f);
    EXPECT_FALSE(s_SaveData::startAtMap);
    EXPECT_FALSE(s_Common::rated);
    EXPECT_EQ(s_SaveData::lastProfile, s_SaveData::FirstProfilePath().string());

    EXPECT_FALSE(s_SaveData::LoadProfileData(false)) << "creation made the profile current itself";
    const fs::path file = platform::Paths::DataFolder() / "Saves/profile.sav";
    ASSERT_TRUE(Files::FileExists(file));
    const SaveData stored = ReadProfile(file);
    EXPECT_EQ(stored.playerName, "Player");
    for (const TDifficultyData& data : *stored.data) {
        EXPECT_EQ(data.money, 100);
        EXPECT_EQ(data.mana, 3);
    }
    EXPECT_EQ(s_Player::saveData, stored);
    EXPECT_EQ(Settings::GetString("lastProfile"), file.string());

    // The next run reads it back rather than making another.
    s_Player::saveData = SaveData();
    // A successful load hands the profile back as a value, unlike the creating call above, which
    // gives an empty result.
    const auto loaded = s_SaveData::LoadProfileData(false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, stored);
}

TEST_F(SaveDataTest, CommonSettingsGoOutUnderTheirKeysAndVolumesComeBackClamped)
{
    s_SaveData::fullscreen = false;
    s_SaveData::cursor = true;
    s_SaveData::music = 0.25f;
    s_SaveData::startAtMap = true;
    s_Common::rated = true;
    s_SaveData::SaveCommonData();
    // Drops the values held in memory, so the checks below read what was really written.
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("version"), "1.6");
    EXPECT_FLOAT_EQ(Settings::GetFloat("versionCode"), 1.6f);
    // The fallback 7 is neither 0 nor 1, so a key that was never written cannot pass for a stored
    // false.
    EXPECT_EQ(Settings::GetInt("fullscreen", 7), 0);
    EXPECT_EQ(Settings::GetInt("cursor"), 1);
    EXPECT_EQ(Settings::GetInt("startatmap"), 1);
    EXPECT_EQ(Settings::GetInt("rated"), 1);

    platform::Statics::ResetAll();
    s_SaveData::LoadCommonData();
    EXPECT_FALSE(s_SaveData::fullscreen);
    EXPECT_TRUE(s_SaveData::cursor);
    EXPECT_FLOAT_EQ(s_SaveData::music, 0.25f);
    EXPECT_TRUE(s_SaveData::startAtMap);
    EXPECT_TRUE(s_Common::rated);
    EXPECT_FLOAT_EQ(s_SaveData::loadedVersion, 1.6f);

    // Out-of-range volumes are brought into 0 to 1 on loading: 3.5 becomes 1 and -1 becomes 0.
    Settings::SetFloat("music", 3.5f);
    Settings::SetFloat("sfx", -1);
    Settings::SetString("ambience", "loud");
    s_SaveData::LoadCommonData();
    EXPECT_FLOAT_EQ(s_SaveData::music, 1);
    EXPECT_FLOAT_EQ(s_SaveData::sfx, 0);
    EXPECT_FLOAT_EQ(s_SaveData::ambience, 0.75f) << "a value of the wrong type reads as the default";
}

TEST_F(SaveDataTest, ReadabilityAndPaceSettingsRoundTripEachOnItsOwn)
{
    // Pairs each key with the static it belongs to, so one loop can switch on a single setting and
    // check that the other two stay off.
    const struct {
        const char* key;
        bool* setting;
    } settings[] = {{"largemarks", &s_SaveData::largeMarks},
                    {"fourcolour", &s_SaveData::fourColour},
                    {"fastanimations", &s_SaveData::fastAnimations}};
    for (const auto& on : settings) {
        SCOPED_TRACE(on.key);
        platform::Statics::ResetAll();
        s_SaveData::LoadCommonData();
        for (const auto& each : settings) EXPECT_FALSE(*each.setting) << each.key << " is off on a first start";
        *on.setting = true;
        s_SaveData::SaveCommonData();
        Settings::Reload();
        // Comparing the pointers picks out the setting switched on in this round: it must be
        // stored as 1 and the others as 0, not left missing.
        for (const auto& each : settings) EXPECT_EQ(Settings::GetInt(each.key, 7), each.setting == on.setting ? 1 : 0);

        platform::Statics::ResetAll();
        s_SaveData::LoadCommonData();
        for (const auto& each : settings) EXPECT_EQ(*each.setting, each.setting == on.setting) << each.key;
        *on.setting = false;
        // Resetting the statics does not touch the stored file, so the setting is saved as off
        // again; otherwise the next round would not start with everything off.
        s_SaveData::SaveCommonData();
    }
}

TEST_F(SaveDataTest, AnUnreadableProfileIsKeptBesideTheNewDefault)
{
    const fs::path file = s_SaveData::FirstProfilePath();
    // The profile has three difficulties, 0 to 2, so 3 points past them. The stream itself is well
    // formed, and only a check of its contents can refuse it.
    SaveData wrongDifficulty = Named("Ann");
    wrongDifficulty.difficulty = 3;
    SaveData noData = Named("Bob");
    noData.data->pop_back();
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"not a stream", {'n', 'o', 'p', 'e'}},
        {"empty", {}},
        {"difficulty 3", ProfileFile::Write(wrongDifficulty)},
        {"two difficulties", ProfileFile::Write(noData)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Clears the copies kept in the previous round, so that exactly one is expected below.
        fs::remove_all(s_SaveData::SaveFolder());
        ASSERT_TRUE(Files::CreateFolder(s_SaveData::SaveFolder()));
        ASSERT_TRUE(Files::Write(file, bytes));
        log.Clear();

        // The result is empty even though a usable default now exists, because that default has
        // already been made current.
        EXPECT_FALSE(s_SaveData::LoadProfileData(false));
        EXPECT_EQ(s_Player::saveData.playerName, "Player");
        EXPECT_EQ(ReadProfile(file), s_Player::saveData);
        const auto kept = Damaged();
        ASSERT_EQ(kept.size(), 1U);
        // The copy must hold the original bytes unchanged, even when there are none.
        EXPECT_EQ(*Files::ReadBytes(kept.front()), bytes);
        // The doubled single quotes around the path are part of the message.
        EXPECT_TRUE(log.Contains("error loading ''" + file.string() + "''", platform::LogLevel::Error));
        EXPECT_TRUE(log.Contains(kept.front().string()));
    }
}

TEST_F(SaveDataTest, AReadProfileIsMendedWithinTheRecordsOwnRules)
{
    SaveData odd = Named("Ann");
    TDifficultyData& data = (*odd.data)[1];
    // Ten entries of 9 must come back as ten 4s followed by zeros, up to 280 levels.
    data.levels->assign(10, 9);
    // Both the length and the values are too large: twenty levels of 11 are cut to twelve of 4.
    data.upgrades->assign(20, 11);
    data.completed.reset();
    data.bonuses = std::vector<float>{2, -1, 0.5f, 0};
    // Entries 1 and 14 are dropped and the rest keep their order; of the nine left, only the first
    // seven stay, so 9 and 10 go as well.
    data.wildCards = {3, 1, 15, 14, 4, 5, 6, 7, 8, 9, 10};
    data.lastLevel = 900;
    odd.awards->assign(3, 8);
    WriteProfile(odd, s_SaveData::FirstProfilePath());

    const auto loaded = s_SaveData::LoadProfileData(false);
    ASSERT_TRUE(loaded);
    const TDifficultyData& mended = (*loaded->data)[1];
    EXPECT_EQ(mended.levels->size(), 280U);
    EXPECT_EQ((*mended.levels)[0], 4) << "at most 1 + three stars";
    EXPECT_EQ((*mended.levels)[10], 0);
    EXPECT_EQ(*mended.upgrades, std::vector<std::int32_t>(12, 4));
    EXPECT_EQ(*mended.completed, std::vector<bool>(280));
    EXPECT_EQ(*mended.bonuses, (std::vector<float>{1, 0, 0.5f, 0}));
    EXPECT_EQ(mended.wildCards, (std::vector<std::int32_t>{3, 15, 4, 5, 6, 7, 8}));
    EXPECT_EQ(mended.lastLevel, 279);
    EXPECT_EQ(*loaded->awards, (std::vector<std::int32_t>{3, 3, 3, 0, 0, 0, 0, 0, 0, 0}));
    // Mending is not treated as damage, so no copy is set aside.
    EXPECT_TRUE(Damaged().empty());
}

TEST_F(SaveDataTest, EveryProfileHasItsOwnFile)
{
    s_SaveData::CreateNewProfile();
    // Path characters in a player's name must stay plain text and have no say in where the file
    // goes.
    s_Player::saveData.playerName = "../../Ann";
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile());
    s_SaveData::CreateNewProfile();
    s_Player::saveData.playerName = "Bob";
    (*s_Player::saveData.data)[0].money = 555;
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile());
    const fs::path second = s_SaveData::SaveFolder() / "profile-2.sav";
    EXPECT_EQ(s_Player::saveData.fileName, second.string()) << "named by the game, not by the player";
    EXPECT_EQ(s_SaveData::lastProfile, second.string());

    s_SaveData::LoadProfilesList();
    EXPECT_EQ(s_SaveData::profiles, (std::vector<TProfile>{{s_SaveData::FirstProfilePath().string(), "../../Ann"},
                                                           {second.string(), "Bob"}}));

    // The last profile chosen is the one the next run loads.
    platform::Statics::ResetAll();
    const auto bob = s_SaveData::LoadProfileData(false);
    ASSERT_TRUE(bob);
    EXPECT_EQ((*bob->data)[0].money, 555);

    // The statics were reset above, which emptied the list; an index means nothing until it is
    // filled again.
    s_SaveData::LoadProfilesList();
    // The integer overload loads by position in the list, whereas the bool one above loads the
    // last profile, so 0 and false are not interchangeable.
    const auto ann = s_SaveData::LoadProfileData(0);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->playerName, "../../Ann");
    s_Player::saveData = *ann;
    // Only the file of the current profile goes; the profile in memory stays, which is why the
    // save below can bring it back.
    s_SaveData::DeleteProfile();
    EXPECT_FALSE(Files::FileExists(s_SaveData::FirstProfilePath()));
    EXPECT_TRUE(Files::FileExists(second));
    ASSERT_TRUE(s_SaveData::SaveCurrentProfile()) << "the profile in memory is written again";
    EXPECT_EQ(ReadProfile(s_SaveData::FirstProfilePath()).playerName, "../../Ann");

    // The list has two entries, so -1 and 2 lie just outside it on either side.
    EXPECT_FALSE(s_SaveData::LoadProfileData(-1));
    EXPECT_FALSE(s_SaveData::LoadProfileData(2));
    // This file sits beside the save folder rather than in it, and DeleteFile must leave it there.
    const fs::path outside = folder.path() / "keep.sav";
    ASSERT_TRUE(Files::WriteText(outside, "mine"));
    s_SaveData::DeleteFile(outside.string());
    EXPECT_TRUE(Files::FileExists(outside));
    s_SaveData::DeleteFile(second.string());
    EXPECT_FALSE(Files::FileExists(second));
    // The file is already gone, and deleting it a second time must pass without trouble.
    s_SaveData::DeleteFile(second.string());
}

TEST_F(SaveDataTest, ProfileListLimitAndDefaultNames)
{
    WriteProfile(Named("Player"), s_SaveData::FirstProfilePath());
    WriteProfile(Named("Player 1"), s_SaveData::SaveFolder() / "profile-2.sav");
    ASSERT_TRUE(Files::WriteText(s_SaveData::SaveFolder() / "profile-3.sav", "broken"));
    s_SaveData::LoadProfilesList();
    EXPECT_EQ(s_SaveData::profiles.size(), 2U) << "an unreadable file is left out";
    EXPECT_TRUE(Files::FileExists(s_SaveData::SaveFolder() / "profile-3.sav")) << "and left alone";
    EXPECT_TRUE(s_SaveData::SearchInProfileList("Player 1"));
    // Names are compared with their case.
    EXPECT_FALSE(s_SaveData::SearchInProfileList("player 1"));
    // Both \"Player\" and \"Player 1\" are taken, so the next number is 2; a name nobody has is
    // given back without a number.
    EXPECT_EQ(s_SaveData::GetDefaultPlayerName("Player"), "Player 2");
    EXPECT_EQ(s_SaveData::GetDefaultPlayerName("Spieler"), "Spieler");

    EXPECT_TRUE(s_SaveData::CanCreateOneMoreProfile());
    // Fifteen profiles are the limit, and only the length of the list counts, not what is on disk.
    s_SaveData::profiles.assign(15, TProfile("f", "n"));
    EXPECT_FALSE(s_SaveData::CanCreateOneMoreProfile());
}

// A write that cannot finish (the file-size limit stands in for a full disk) leaves the old
// file whole and says so in the log.
TEST_F(SaveDataTest, ASaveThatFailsHalfWayLeavesTheOldFileWhole)
{
    s_SaveData::CreateNewProfile();
    const auto before = *Files::ReadBytes(s_SaveData::FirstProfilePath());
    (*s_Player::saveData.data)[0].money = 9;

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Half the file's size lets a write begin but not finish. Only the soft limit is lowered, so
    // the process may raise it again afterwards.
    small.rlim_cur = before.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = s_SaveData::SaveCurrentProfile();
    // The limit and the handler are put back before any check, so that the checks and the rest of
    // the test program run under normal conditions.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result);
    EXPECT_EQ(*Files::ReadBytes(s_SaveData::FirstProfilePath()), before);
    EXPECT_TRUE(log.Contains("the profile cannot be saved", platform::LogLevel::Error));

    // A save folder that cannot be made is a log line too, never a crash.
    fs::remove_all(s_SaveData::SaveFolder());
    // A plain file now has the folder's name, so the folder cannot be created. Loading then cannot
    // store a default either, but a default profile must still be current in memory.
    ASSERT_TRUE(Files::WriteText(s_SaveData::SaveFolder(), "in the way"));
    EXPECT_FALSE(s_SaveData::SaveCurrentProfile());
    EXPECT_FALSE(s_SaveData::LoadProfileData(false));
    EXPECT_EQ(s_Player::saveData.playerName, "Player");
}

// A save killed at any moment leaves a whole profile, the old one or the new.
TEST_F(SaveDataTest, ASaveKilledMidWayLeavesAWholeProfile)
{
    s_SaveData::CreateNewProfile();
    const SaveData old = s_Player::saveData;
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop and leaves it only by being killed, so it never gets
        // back into the test framework. Its changes to the profile stay in its own memory.
        if (child == 0) {
            for (std::int32_t money = 1;; ++money) {
                (*s_Player::saveData.data)[0].money = money;
                static_cast<void>(s_SaveData::SaveCurrentProfile());
            }
        }
        // The delays are 2, 5, 8, 11 and 14 milliseconds, to catch the writer at different points.
        usleep(static_cast<useconds_t>(2000 + 3000 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing is still writing when the file is read.
        waitpid(child, nullptr, 0);
        // Money is the one field the child changes, and how far it got is unknown, so it is set
        // back before the whole profile is compared.
        SaveData left = ReadProfile(s_SaveData::FirstProfilePath());
        (*left.data)[0].money = (*old.data)[0].money;
        EXPECT_EQ(left, old);
    }
}

} // namespace
