#pragma once

#include <functional>
#include <string>

struct s_levelData;

namespace platform {
class Runtime;
class Transform;
} // namespace platform

// What a location screen holds beside its table, built by a room above the table (the
// building screen): made below the location's root once the table is made.
using LocationScreenPart = std::function<void(platform::Transform& iLocationRoot, int iLocation)>;

// The screen that holds the game of location iLocation: "Location_" + iLocation.
std::string LocationScreenName(int iLocation);
// The location whose screen plays campaign level iLevel.
int LocationOfLevel(int iLevel);
// Registers "Location_0" to "Location_6" and the placeholder of the screens still to come. Each
// location builds the camera, the template catalogue of the table and the game screen object,
// which loads the level asked for (s_Game::doLoad), then iPart when given.
void RegisterGameScreens(platform::Runtime& runtime, const LocationScreenPart& iPart = {});
// Asks for level iLevel (0..279) and changes to its location's screen at once (development and
// tests); false, changing nothing, for a level outside the campaign.
bool PlayLevel(platform::Runtime& runtime, int iLevel);
// Asks for level iLevel (0..279) to be loaded by the next location screen; the screen of that
// location is returned, for the caller to change to.
std::string AskForLevel(int iLevel);
// Plays a level record (a level file from anywhere) as campaign level iLevel, clamped into the
// campaign, on that level's location screen.
void PlayLevelRecord(platform::Runtime& runtime, const s_levelData& data, int iLevel);
