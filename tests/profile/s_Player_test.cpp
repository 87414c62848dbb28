/*
 * Exercises the static profile: how a new one is filled, how progress is worked out from its
 * arrays, and how matched cards, buildings and upgrades are recorded in it. Tests write straight
 * into the current difficulty's data and then ask the static methods, some of which take a
 * difficulty while others use the one stored in the profile. The last test removes that data piece
 * by piece to pin down the answers given without it.
 */
#include "profile/s_Player.h"

#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

namespace {

// The profile is static and outlives a test, so every test begins with reset statics and a new
// profile.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        s_Player::New("Ann", "/saves/profile.sav");
    }
    // Usable only while the stored difficulty has data: CurrentData gives null otherwise, as with
    // difficulty 7 below.
    TDifficultyData& data() { return *s_Player::CurrentData(); }
    // A level's entry is 0 when not passed and 1 plus its stars when passed, so the default 1 is a
    // pass without stars.
    void PassLevels(int count, int entry = 1)
    {
        for (int i = 0; i < count; ++i) (*data().levels)[static_cast<std::size_t>(i)] = entry;
    }
};

TEST_F(PlayerTest, NewBuildsTheDefaultProfileAndMakesItCurrent)
{
    // These two are changed first so that the checks show New clearing leftovers from an earlier
    // profile.
    s_Player::exitToCredits = true;
    s_Player::saveData.backKind = 3;
    SaveData& made = s_Player::New("Ann", "/saves/profile.sav");

    EXPECT_EQ(&made, &s_Player::saveData);
    EXPECT_FALSE(s_Player::exitToCredits);
    SaveData expected;
    expected.playerName = "Ann";
    expected.fileName = "/saves/profile.sav";
    for (TDifficultyData& d : *expected.data) {
        d.money = 100;
        d.mana = 3;
        // Seven locations are present, each with a single stage that is still absent; an absent
        // stage is not the same as an empty one when profiles are compared.
        d.buildings = TDifficultyData::Buildings::value_type(7);
        for (auto& location : *d.buildings) location.emplace(1);
    }
    EXPECT_EQ(made, expected);
    const auto& stage = (*(*made.data)[2].buildings)[6];
    ASSERT_TRUE(stage.has_value());
    ASSERT_EQ(stage->size(), 1u);
    EXPECT_FALSE((*stage)[0].has_value());
}

TEST_F(PlayerTest, ANewProfileStandsAtTheStart)
{
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 0);
    EXPECT_EQ(s_Player::GetStarsCollected(0), 0);
    EXPECT_EQ(s_Player::GetLastOpenedLocation(0), 0);
    // Undos is worth 1 before anything is bought, so its level 0 is not a zero value.
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::Undos), 1);
    EXPECT_EQ(s_Player::GetUpgradesCollected(0), 0);
    EXPECT_EQ(s_Player::ThisBuildingUpgradesWereMade(0), 0);
}

TEST_F(PlayerTest, LastOpenedLevelAndLocationFollowTheBuildings)
{
    // Entries 0 to 39 are passed, which makes 40 the first open level. The location does not
    // follow from that number: it moves on only when its completed flag is set.
    PassLevels(40);
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 40);
    EXPECT_EQ(s_Player::GetLastOpenedLocation(0), 0);
    (*data().locationsCompleted)[0] = true;
    EXPECT_EQ(s_Player::GetLastOpenedLocation(0), 1);
    // Other difficulties keep their own progress.
    EXPECT_EQ(s_Player::GetLastOpenedLevel(1), 0);

    PassLevels(280);
    for (std::size_t i = 0; i < 7; ++i) (*data().locationsCompleted)[i] = true;
    // With all 280 levels passed there is no open one left, so the answer stops at the last index,
    // 279. The location likewise stops at 6, while the count of completed locations reaches 7.
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 279);
    EXPECT_EQ(s_Player::GetLastOpenedLocation(0), 6);
    EXPECT_EQ(s_Player::LocationCompleteded(0), 7);

    // A hole in the middle is the furthest open level, whatever lies beyond it.
    (*data().levels)[123] = 0;
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 123);
}

TEST_F(PlayerTest, StarsCountEachPassedLevelUpToThree)
{
    *data().levels = {1, 2, 4, 0, 9};
    // 0 + 1 + 3 + 0, and a damaged 9 still counts only 3.
    EXPECT_EQ(s_Player::GetStarsCollected(0), 7);
    // A short array: the missing levels were never passed.
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 3);
    (*data().levels)[3] = 1;
    // All five entries are now passed, so the first level after the array is the open one.
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 5);
}

TEST_F(PlayerTest, MatchedCardGroupsAreSizedAndRecorded)
{
    // The arguments are the level, its number of groups, the group's index and the number of cards
    // in that group.
    s_Player::InitializeMatchedCardGroup(5, 2, 0, 3);
    s_Player::InitializeMatchedCardGroup(5, 2, 1, 4);
    s_Player::SaveMatchedCardGroupMaxCompleted(5, 1, 3);
    EXPECT_TRUE(s_Player::ThisCardWasMatched(5, 1, 3));
    EXPECT_FALSE(s_Player::ThisCardWasMatched(5, 1, 2));
    EXPECT_FALSE(s_Player::ThisCardWasMatched(5, 0, 3));

    // The same layout again keeps what was recorded.
    s_Player::InitializeMatchedCardGroup(5, 2, 1, 4);
    EXPECT_TRUE(s_Player::ThisCardWasMatched(5, 1, 3));
    // A longer group starts afresh.
    s_Player::InitializeMatchedCardGroup(5, 2, 1, 5);
    EXPECT_FALSE(s_Player::ThisCardWasMatched(5, 1, 3));

    // Three groups on a record of two: every group starts afresh.
    s_Player::InitializeMatchedCardGroup(5, 2, 0, 3);
    s_Player::SaveMatchedCardGroupMaxCompleted(5, 0, 0);
    // A changed group count drops the whole record, so group 0 has no cards until it is
    // initialized again, while group 2 gets its two unmatched cards at once.
    s_Player::InitializeMatchedCardGroup(5, 3, 2, 2);
    const auto& groups = *(*data().matchedCards)[5].groups;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_FALSE(groups[0].cards.has_value());
    EXPECT_EQ(groups[2].cards, std::vector<bool>(2));

    // Cards outside the record are never matched and cannot be marked.
    s_Player::SaveMatchedCardGroupMaxCompleted(5, 2, 9);
    s_Player::SaveMatchedCardGroupMaxCompleted(300, 0, 0);
    EXPECT_FALSE(s_Player::ThisCardWasMatched(5, 2, 9));
    EXPECT_FALSE(s_Player::ThisCardWasMatched(5, 7, 0));
    EXPECT_FALSE(s_Player::ThisCardWasMatched(-1, 0, 0));
}

TEST_F(PlayerTest, BuildingCountsOnlyGrow)
{
    auto& location = *(*data().buildings)[2];
    // Stage 0 holds two counts, stage 1 is absent and stage 2 holds one count.
    location = {std::vector<std::int32_t>{5, 0}, std::nullopt, std::vector<std::int32_t>{1}};

    // The last argument is a zero-based index, so finishing index 2 means a count of 3. That is
    // below the stored 5, which stays; the 0 beside it rises to 3.
    s_Player::SaveBuildingsGroupMaxCompleted(2, 0, 0, 2);
    EXPECT_EQ((*location[0])[0], 5);
    s_Player::SaveBuildingsGroupMaxCompleted(2, 0, 1, 2);
    EXPECT_EQ((*location[0])[1], 3);
    // A building is completed when the count is greater than its index: 3 covers index 2 but not
    // index 3.
    EXPECT_TRUE(s_Player::ThisBuildingWasCompleted(2, 0, 1, 2));
    EXPECT_FALSE(s_Player::ThisBuildingWasCompleted(2, 0, 1, 3));

    // Absent stages count nothing and are left alone.
    s_Player::SaveBuildingsGroupMaxCompleted(2, 1, 0, 0);
    EXPECT_FALSE(location[1].has_value());
    EXPECT_FALSE(s_Player::ThisBuildingWasCompleted(2, 1, 0, 0));
    EXPECT_EQ(s_Player::ThisBuildingUpgradesWereMade(2), 5 + 3 + 1);

    (*(*data().buildings)[4])[0] = std::vector<std::int32_t>{2};
    (*data().buildings)[5].reset();
    EXPECT_EQ(s_Player::ThisBuildingUpgradesWereMade(5), 0);
    // The total runs over all locations of the difficulty: 9 from location 2 and 2 from location
    // 4, with the absent location 5 adding nothing.
    EXPECT_EQ(s_Player::BuildingUpgradesWereMadeCommon(0), 11);
    EXPECT_EQ(s_Player::BuildingUpgradesWereMadeCommon(1), 0);
}

TEST_F(PlayerTest, UpgradeValuesReadTheTableAtTheBoughtLevel)
{
    auto& upgrades = *data().upgrades;
    upgrades[UpgradeRow(TUpgrade::ExtraDeckCards)] = 4;
    upgrades[UpgradeRow(TUpgrade::BonusCharge)] = 2;
    upgrades[UpgradeRow(TUpgrade::WildCardPrice)] = 2;
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::ExtraDeckCards), 8);
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::BonusCharge), 0.115f);
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::WildCardPrice), -50);
    // The sum of the levels bought, 4 + 2 + 2, not of their values.
    EXPECT_EQ(s_Player::GetUpgradesCollected(0), 8);

    // A level past the table reads as its top; an unknown kind has no value.
    upgrades[UpgradeRow(TUpgrade::Undos)] = 12;
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::Undos), 5);
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(static_cast<TUpgrade>(12)), 0);

    // Upgrades belong to the difficulty being played.
    s_Player::saveData.difficulty = 2;
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::ExtraDeckCards), 0);
}

TEST_F(PlayerTest, ADamagedProfileAnswersWithoutProgress)
{
    s_Player::saveData.difficulty = 7;
    EXPECT_EQ(s_Player::CurrentData(), nullptr);
    EXPECT_FLOAT_EQ(s_Player::GetUpgradeValue(TUpgrade::Undos), 1);
    EXPECT_FALSE(s_Player::ThisCardWasMatched(0, 0, 0));
    // Nothing is returned to check here; the call has to get by without a current record to write
    // to.
    s_Player::InitializeMatchedCardGroup(0, 1, 0, 1);
    EXPECT_EQ(s_Player::GetLastOpenedLevel(7), 0);
    EXPECT_EQ(s_Player::GetLastOpenedLocation(7), 0);

    s_Player::saveData.difficulty = 0;
    // The difficulty is valid again, but its arrays are absent, which must read the same as no
    // progress.
    data().levels.reset();
    data().locationsCompleted.reset();
    EXPECT_EQ(s_Player::GetLastOpenedLevel(0), 0);
    EXPECT_EQ(s_Player::GetStarsCollected(0), 0);
    EXPECT_EQ(s_Player::LocationCompleteded(0), 0);
}

} // namespace
