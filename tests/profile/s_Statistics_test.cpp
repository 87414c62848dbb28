/*
 * Books played levels and checks the running figures, which are kept per difficulty and per
 * profile. The last profile's path decides which statistics file is used, so tests switch profiles
 * by changing that path. Reloading makes the next question go back to the file, which separates
 * what was stored from what was merely remembered.
 */
#include "profile/s_Statistics.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/Statics.h"
#include "profile/s_SaveData.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using platform::Files;

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        platform::Settings::Reload();
        platform::Statics::ResetAll();
    }
    void TearDown() override
    {
        platform::Settings::Reload();
        platform::Paths::Reset();
    }
    // Books a level on difficulty 0; the defaults serve tests that care only about how many levels
    // were played or cleared.
    static void Book(bool cleared, int cards = 10, int combo = 4)
    {
        ASSERT_TRUE(s_Statistics::BookLevel(0, cleared, cards, combo));
    }

    TempFolder folder;
    platform::Log::Capture log;
};

} // namespace

TEST_F(StatisticsTest, LevelsCountUpAndAFailedLevelEndsTheStreakButNotTheBest)
{
    Book(true, 12, 5);
    Book(true, 8, 9);
    Book(false, 3, 2);
    Book(true, 20, 6);
    // Two clears make a streak of 2, the failure ends it and the last clear starts again at 1.
    // Cards of the failed level count too: 12 + 8 + 3 + 20 = 43.
    const TPlayStatistics& normal = s_Statistics::Of(0);
    EXPECT_EQ(normal.levelsPlayed, 4);
    EXPECT_EQ(normal.levelsCleared, 3);
    EXPECT_EQ(normal.streak, 1);
    EXPECT_EQ(normal.bestStreak, 2);
    EXPECT_EQ(normal.bestCombo, 9);
    EXPECT_EQ(normal.cardsPlayed, 43);
    EXPECT_EQ(s_Statistics::Of(1), TPlayStatistics{}); // the other difficulties are their own
    EXPECT_EQ(s_Statistics::Of(2), TPlayStatistics{});
}

TEST_F(StatisticsTest, EachProfileKeepsItsOwnFileBesideItAndItGoesWithTheProfile)
{
    s_SaveData::lastProfile = s_SaveData::FirstProfilePath().string();
    Book(true);
    // The name comes from the profile's own, with the extension replaced, so profile.sav has
    // profile.stats beside it.
    const fs::path first = s_SaveData::SaveFolder() / "profile.stats";
    EXPECT_TRUE(Files::FileExists(first));

    s_SaveData::lastProfile = (s_SaveData::SaveFolder() / "profile-2.sav").string();
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 0); // another profile, another file
    Book(false);
    s_SaveData::lastProfile = s_SaveData::FirstProfilePath().string();
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 1);
    EXPECT_EQ(s_Statistics::Of(0).levelsCleared, 1);

    // What was written is what a fresh run reads.
    s_Statistics::Reload();
    EXPECT_EQ(s_Statistics::Of(0).levelsCleared, 1);

    s_SaveData::DeleteFile(s_SaveData::FirstProfilePath().string());
    EXPECT_FALSE(Files::FileExists(first));
    // The remembered figures must go along with the file, or the deleted profile's count would
    // still be answered.
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 0);
}

TEST_F(StatisticsTest, ADamagedFileIsKeptAsideAndCountingStartsAgain)
{
    s_SaveData::lastProfile = s_SaveData::FirstProfilePath().string();
    const fs::path file = s_SaveData::SaveFolder() / "profile.stats";
    ASSERT_TRUE(Files::CreateFolder(file.parent_path()));
    // The text breaks off inside a key, so even the complete figure of 7 before it is not used.
    ASSERT_TRUE(Files::WriteText(file, "{\"0.levelsPlayed\": 7, \"0.cards"));
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 0);
    EXPECT_TRUE(Files::FileExists(file.string() + ".bad"));
    EXPECT_TRUE(log.Contains("cannot be read", platform::LogLevel::Error));
    Book(true);
    s_Statistics::Reload();
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 1);
    // Negative figures from a hand-edited file read as none.
    ASSERT_TRUE(Files::WriteText(file, "{\"0.levelsPlayed\": -5, \"0.bestCombo\": 3}"));
    // The file was changed behind the program's back, so the remembered figures have to be dropped
    // first.
    s_Statistics::Reload();
    EXPECT_EQ(s_Statistics::Of(0).levelsPlayed, 0);
    // Each figure is judged by itself: -5 reads as 0, while the 3 next to it is kept.
    EXPECT_EQ(s_Statistics::Of(0).bestCombo, 3);
}
