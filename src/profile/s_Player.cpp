/*
 * Holds the current profile in memory and answers questions about its progress. Arrays in a
 * profile may be absent or short, so a lookup goes down one step at a time, from difficulty to
 * array to element, through the checked accessors below. A missing step turns a query into its
 * fallback and a recording call into nothing. Recording a matched card never makes room for it, so
 * the group's layout has to be initialised first.
 */
#include "profile/s_Player.h"

#include "core/s_Const.h"
#include "platform/scene/Statics.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

SaveData s_Player::saveData;
bool s_Player::exitToCredits = false;
int s_Player::time = 0;

namespace {
// The variable exists for its initialiser, which hands Statics a callback that puts the shared
// state back to its starting values. A new static member needs a line in it too.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Player::saveData = SaveData();
        s_Player::exitToCredits = false;
        s_Player::time = 0;
    });
    return true;
}();

// Element i of an array the profile may lack or hold short; null when it is not there.
template <class Opt>
auto At(Opt& array, int i) -> decltype(&(*array)[0])
{
    // The pointer leads into the array itself, so it is good only until that array is replaced or
    // resized.
    if (!array || i < 0 || static_cast<std::size_t>(i) >= array->size()) return nullptr;
    return &(*array)[static_cast<std::size_t>(i)];
}

// Returns a copy where At returns an address: a std::vector<bool> packs its elements and has none
// to point at.
template <class V>
auto Get(const std::optional<V>& array, int i, typename V::value_type fallback)
{
    if (!array || i < 0 || static_cast<std::size_t>(i) >= array->size()) return fallback;
    return (*array)[static_cast<std::size_t>(i)];
}
} // namespace

SaveData& s_Player::New(std::string iName, std::string iFile)
{
    exitToCredits = false;
    // The constructor gives the rest of a new profile: nothing passed, built or bought.
    saveData = SaveData();
    // The names go in after the whole profile was replaced; set earlier, they would be wiped.
    saveData.playerName = std::move(iName);
    saveData.fileName = std::move(iFile);
    saveData.tutorial = true;
    // Dereferenced without a test, so this relies on the SaveData constructor having filled the
    // difficulties.
    for (TDifficultyData& data : *saveData.data) {
        data.money = 100;
        data.mana = 3;
        // Each location starts with one building stage that its screen sizes on first visit.
        data.buildings = TDifficultyData::Buildings::value_type(
            locationsCount, TDifficultyData::Buildings::value_type::value_type::value_type(1));
    }
    return saveData;
}

TDifficultyData* s_Player::Data(int iDifficulty)
{
    return At(saveData.data, iDifficulty);
}

TDifficultyData* s_Player::CurrentData()
{
    return Data(saveData.difficulty);
}

// Makes room for a group's marks and keeps those that already fit. With 3 groups stored and 5
// asked for, the level starts over with 5 empty groups; with 5 stored and 3 asked for, nothing
// changes.
void s_Player::InitializeMatchedCardGroup(int iLevel, int iGroupsCount, int iGroup, int iCardsCount)
{
    TDifficultyData* data = CurrentData();
    TMatchedGroups* level = data ? At(data->matchedCards, iLevel) : nullptr;
    if (!level || iGroupsCount < 0 || iCardsCount < 0) return;
    // A different layout than last time: what was recorded no longer names the same cards.
    if (!level->groups || std::ssize(*level->groups) < iGroupsCount)
        level->groups = std::vector<TMatchedCards>(static_cast<std::size_t>(iGroupsCount));
    // Looked up only after the groups may have been replaced, since a pointer into the old vector
    // would dangle.
    TMatchedCards* group = At(level->groups, iGroup);
    if (!group) return;
    if (!group->cards || std::ssize(*group->cards) < iCardsCount)
        group->cards = std::vector<bool>(static_cast<std::size_t>(iCardsCount));
}

void s_Player::SaveMatchedCardGroupMaxCompleted(int iLevel, int iGroup, int iIndex)
{
    TDifficultyData* data = CurrentData();
    TMatchedGroups* level = data ? At(data->matchedCards, iLevel) : nullptr;
    TMatchedCards* group = level ? At(level->groups, iGroup) : nullptr;
    // An index outside the initialised layout is dropped; the vector is not grown here.
    if (!group || !group->cards || iIndex < 0 || iIndex >= std::ssize(*group->cards)) return;
    (*group->cards)[static_cast<std::size_t>(iIndex)] = true;
}

bool s_Player::ThisCardWasMatched(int iLevel, int iGroup, int iIndex)
{
    TDifficultyData* data = CurrentData();
    TMatchedGroups* level = data ? At(data->matchedCards, iLevel) : nullptr;
    TMatchedCards* group = level ? At(level->groups, iGroup) : nullptr;
    return group && Get(group->cards, iIndex, false);
}

namespace {
// Walks location, stage, group and gives the address of the stored count, so the same lookup
// serves both reading and raising it.
std::int32_t* BuildingCount(TDifficultyData* data, int iLocation, int iStage, int iGroup)
{
    auto* location = data ? At(data->buildings, iLocation) : nullptr;
    auto* stage = location ? At(*location, iStage) : nullptr;
    return stage ? At(*stage, iGroup) : nullptr;
}
} // namespace

void s_Player::SaveBuildingsGroupMaxCompleted(int iLocation, int iStage, int iGroup, int iIndex)
{
    // The count is the highest completed index plus one: index 2 stores 3, and a later index 0
    // leaves it at 3.
    if (std::int32_t* count = BuildingCount(CurrentData(), iLocation, iStage, iGroup))
        *count = std::max(*count, iIndex + 1);
}

bool s_Player::ThisBuildingWasCompleted(int iLocation, int iStage, int iGroup, int iIndex)
{
    const std::int32_t* count = BuildingCount(CurrentData(), iLocation, iStage, iGroup);
    // The reverse of that rule: a count of 3 means indexes 0 to 2 are completed and 3 is not.
    return count && *count >= iIndex + 1;
}

int s_Player::BuildingsBuilt(const TDifficultyData& data, int iLocation)
{
    const auto* location = At(data.buildings, iLocation);
    if (!location || !*location) return 0;
    int sum = 0;
    // Both the location and each stage may be empty; an empty one adds nothing to the sum.
    for (const auto& stage : **location)
        if (stage)
            for (std::int32_t count : *stage) sum += count;
    return sum;
}

int s_Player::ThisBuildingUpgradesWereMade(int iLocation)
{
    const TDifficultyData* data = CurrentData();
    return data ? BuildingsBuilt(*data, iLocation) : 0;
}

int s_Player::BuildingUpgradesWereMadeCommon(int iDifficulty)
{
    const TDifficultyData* data = Data(iDifficulty);
    if (!data || !data->buildings) return 0;
    int sum = 0;
    for (int location = 0; location < std::ssize(*data->buildings); ++location) sum += BuildingsBuilt(*data, location);
    return sum;
}

int s_Player::LocationCompleteded(int iDifficulty)
{
    const TDifficultyData* data = Data(iDifficulty);
    if (!data || !data->locationsCompleted) return 0;
    return static_cast<int>(std::ranges::count(*data->locationsCompleted, true));
}

int s_Player::GetLastOpenedLevel(int iDifficulty)
{
    const TDifficultyData* data = Data(iDifficulty);
    // An entry below 1, or a missing one, means never passed. Without data the answer is level 0;
    // with all 280 passed it is 279.
    for (int level = 0; level < levelsCount; ++level)
        if (!data || Get(data->levels, level, 0) < 1) return level;
    return levelsCount - 1;
}

int s_Player::GetStarsCollected(int iDifficulty)
{
    const TDifficultyData* data = Data(iDifficulty);
    if (!data || !data->levels) return 0;
    int stars = 0;
    // An entry is 1 for a pass without stars and one more for each star: 1 gives 0, 3 gives 2, and
    // 4 or more gives 3.
    for (std::int32_t entry : *data->levels)
        if (entry > 1) stars += std::min(entry - 1, 3);
    return stars;
}

int s_Player::GetLocationStars(int iDifficulty, int iLocation)
{
    const TDifficultyData* data = Data(iDifficulty);
    if (!data || !data->levels || iLocation < 0 || iLocation >= locationsCount) return 0;
    // 280 levels over 7 locations make 40 each, so location 2 covers levels 80 to 119.
    constexpr int kLevelsPerLocation = levelsCount / locationsCount;
    const auto first = static_cast<std::size_t>(iLocation * kLevelsPerLocation);
    int stars = 0;
    for (std::size_t level = first; level < first + kLevelsPerLocation && level < data->levels->size(); ++level)
        if (const std::int32_t entry = (*data->levels)[level]; entry > 1) stars += std::min(entry - 1, 3);
    return stars;
}

int s_Player::GetLastOpenedLocation(int iDifficulty)
{
    const int level = GetLastOpenedLevel(iDifficulty);
    int location = level / 40;
    const TDifficultyData* data = Data(iDifficulty);
    // Level 85 lies in location 2, but unless location 1 is marked completed the answer drops back
    // to 1. The first location has none before it to check.
    if (level >= 40 && !(data && Get(data->locationsCompleted, location - 1, false))) --location;
    return std::min(location, locationsCount - 1);
}

float s_Player::GetUpgradeValue(TUpgrade iKind)
{
    // A kind without a row gives 0; this test must come before the row is indexed.
    if (UpgradeRow(iKind) >= s_Const::upgrades.size()) return 0;
    const int bought = GetUpgradeLevel(iKind);
    const auto& row = s_Const::upgrades[UpgradeRow(iKind)];
    // A level beyond the table (a hand-edited profile) reads as the top level.
    return row[static_cast<std::size_t>(std::clamp(bought, 0, static_cast<int>(row.size()) - 1))];
}

int s_Player::GetUpgradeLevel(TUpgrade iKind)
{
    const TDifficultyData* data = CurrentData();
    return data ? Get(data->upgrades, static_cast<int>(iKind), 0) : 0;
}

float* s_Player::GetBonusCharge(TBonus iBonus)
{
    TDifficultyData* data = CurrentData();
    const std::size_t k = BonusSlot(iBonus);
    // The pointer leads into the profile, so writing through it changes the stored charge.
    return data && data->bonuses && k < data->bonuses->size() ? &(*data->bonuses)[k] : nullptr;
}

int s_Player::GetUpgradesCollected(int iDifficulty)
{
    const TDifficultyData* data = Data(iDifficulty);
    if (!data || !data->upgrades) return 0;
    int sum = 0;
    // Levels are added as stored, without the clamp GetUpgradeValue applies.
    for (std::int32_t level : *data->upgrades) sum += level;
    return sum;
}
