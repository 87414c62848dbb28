#pragma once

#include "core/TBonus.h"
#include "core/TUpgrade.h"
#include "profile/SaveData.h"

#include <string>

// Home of the current profile and the progress questions the game asks of it. Queries without
// a difficulty argument read the current difficulty. A profile read from disk may be short or
// have holes: a missing entry reads as never done and an operation on it changes nothing.
class s_Player {
public:
    s_Player() = delete;

    static constexpr int levelsCount = 280;
    static constexpr int locationsCount = 7;
    static constexpr int bonusesCount = kBonusesCount;
    static constexpr int upgradesCount = kUpgradesCount;

    static SaveData saveData;
    // The campaign was just finished on this difficulty: the next main menu rolls the credits.
    static bool exitToCredits;
    // Seconds left for the current move on the timed difficulty.
    static int time;

    // Builds the profile a new player starts with and makes it current.
    static SaveData& New(std::string iName, std::string iFile);

    // The current difficulty's data; null when the profile has no such entry.
    static TDifficultyData* CurrentData();

    // Cards matched in earlier plays, by level, group and card index.
    static void InitializeMatchedCardGroup(int iLevel, int iGroupsCount, int iGroup, int iCardsCount);
    static void SaveMatchedCardGroupMaxCompleted(int iLevel, int iGroup, int iIndex);
    static bool ThisCardWasMatched(int iLevel, int iGroup, int iIndex);

    // Buildings by location, stage and group; a group's count only grows.
    static void SaveBuildingsGroupMaxCompleted(int iLocation, int iStage, int iGroup, int iIndex);
    static bool ThisBuildingWasCompleted(int iLocation, int iStage, int iGroup, int iIndex);
    static int ThisBuildingUpgradesWereMade(int iLocation);
    static int BuildingUpgradesWereMadeCommon(int iDifficulty);
    static int LocationCompleteded(int iDifficulty);

    // The furthest level the player may play: the first never passed, or the last level.
    static int GetLastOpenedLevel(int iDifficulty);
    static int GetStarsCollected(int iDifficulty);
    // The stars of one location's levels (0..locationsCount - 1; 0 for any other).
    static int GetLocationStars(int iDifficulty, int iLocation);
    // A new location opens once its first level is open and the one before is fully built.
    static int GetLastOpenedLocation(int iDifficulty);

    // The upgrade table's value at the bought level of that kind.
    static float GetUpgradeValue(TUpgrade iKind);
    // The bought level of that kind on the current difficulty, 0 when none.
    static int GetUpgradeLevel(TUpgrade iKind);
    // The stored charge of that bonus on the current difficulty; null when the profile has none.
    static float* GetBonusCharge(TBonus iBonus);
    static int GetUpgradesCollected(int iDifficulty);

private:
    static TDifficultyData* Data(int iDifficulty);
    static int BuildingsBuilt(const TDifficultyData& data, int iLocation);
};
