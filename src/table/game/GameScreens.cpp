/*
 * Builds the location screens and picks the one that plays a given campaign level.
 * RegisterGameScreens ties each screen name to BuildGameScreen, which runs when that scene is
 * loaded. The wanted level travels through the static fields loadLevel, loadLocation and doLoad of
 * s_Game, so they have to be set before the scene is loaded. AskForLevel leaves the loading of the
 * level to the screen, while PlayLevelRecord turns that off and fills the level from its record
 * afterwards.
 */
#include "table/game/GameScreens.h"

#include "audio/SceneMusic.h"
#include "audio/s_Audio.h"
#include "campaign/location/s_Location.h"
#include "platform/diag/Assert.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/cards/s_Card.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_CursorLight.h"
#include "table/deck/s_WildCards.h"
#include "table/game/CameraTemplate.h"
#include "table/game/GameTemplate.h"
#include "table/game/s_Game.h"
#include "table/game/s_Placeholder.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/level/s_levelData.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/TableHooks.h"

#include <algorithm>

namespace {
// Whole-number division: 280 levels over 7 locations give 40 each.
constexpr int kLevelsPerLocation = s_Player::levelsCount / s_Player::locationsCount;

// What the in-game menu and the card backs do to the table.
void GiveTableHooks()
{
    // The hooks capture nothing and look the table up when they are called, so none holds a
    // pointer into a screen that has since been replaced.
    TableHooks::redrawBacks = [] {
        platform::Runtime::Current().activeScene().Traverse([](platform::GameObject& object) {
            if (auto* card = object.GetComponent<s_Card>()) card->RedrawBack();
        });
    };
    TableHooks::redrawMarks = [] {
        platform::Runtime::Current().activeScene().Traverse([](platform::GameObject& object) {
            if (auto* card = object.GetComponent<s_Card>()) card->RedrawMarks();
        });
    };
    TableHooks::paused = [](bool iPaused) {
        if (auto* light = s_CursorLight::instance.get()) light->gameObject().SetActive(!iPaused);
    };
    TableHooks::keepLevelState = [] {
        if (auto* row = Table::Row()) row->SaveWildCardsToData();
    };
    TableHooks::replay = [] {
        // With no level on the table, loadLevel keeps the number last asked for.
        if (const s_Level* level = s_Level::instance.get()) s_Game::loadLevel = level->level;
        s_Game::RecreateGameScreen();
    };
}

void BuildGameScreen(int iLocation, const LocationScreenPart& iPart)
{
    s_Audio::Ensure();
    SceneMusic::Add(LocationScreenName(iLocation));
    auto* locationObj = platform::GameObject::Create("Location");
    locationObj->AddComponent<s_Location>()->location = iLocation;

    platform::Instantiate(MakeCameraTemplate(iLocation), {0, 0, -10}, platform::Quaternion::identity());

    // The catalogue is filled before the game is made, since the game's own template is taken from
    // it.
    auto* catalogue = platform::GameObject::Create("Templates");
    auto* templates = catalogue->AddComponent<s_Templates>();
    templates->LoadCards();
    templates->LoadLevelWide();
    templates->pGroup = MakeGroupTemplate();
    templates->pGame = MakeGameTemplate(iLocation);

    auto* game = platform::Instantiate(templates->pGame, {0, 0, 0}, platform::Quaternion::identity());
    if (game) game->SetName("Game");
    // An empty function would throw when called, so a screen without an extra part skips it.
    if (iPart) iPart(locationObj->transform(), iLocation);

    MenuTemplates::MakePause(locationObj->transform());
    GiveTableHooks();
}
} // namespace

int LocationOfLevel(int iLevel)
{
    // Levels count from 0, so at 40 to a location level 79 gives 1 and level 80 gives 2. The range
    // is not checked here; both callers in this file clamp first.
    return iLevel / kLevelsPerLocation;
}

std::string LocationScreenName(int iLocation)
{
    return "Location_" + std::to_string(iLocation);
}

void RegisterGameScreens(platform::Runtime& runtime, const LocationScreenPart& iPart)
{
    // The last location is included. Location and part are captured by value because the scene is
    // built later, when this loop and its arguments are gone.
    for (int location = 0; location <= s_Common::maxLocation_ce; ++location)
        runtime.RegisterScene(LocationScreenName(location),
                              [location, iPart](platform::Scene&) { BuildGameScreen(location, iPart); });
    s_Placeholder::Register(runtime);
}

void PlayLevelRecord(platform::Runtime& runtime, const s_levelData& data, int iLevel)
{
    const int played = std::clamp(iLevel, 0, s_Common::maxLevel_ce);
    // The screen is made without a level; the record takes the place of the resource the
    // campaign would read.
    s_Game::loadLevel = played;
    s_Game::loadLocation = LocationOfLevel(played);
    // Has to be cleared before the scene is loaded, or the new game would load the campaign's
    // level as well.
    s_Game::doLoad = false;
    runtime.LoadScene(LocationScreenName(s_Game::loadLocation));
    // Read straight after LoadScene, so this relies on the scene being built by the time that call
    // returns.
    s_Level* level = s_Game::instance ? s_Game::instance->sLevel.get() : nullptr;
    VM_ASSERT(level, "a location screen was made without its game and level");
    if (!level) return;
    level->LoadFromData(data);
    // Set after the record is loaded, so that the campaign number stands whatever the loading
    // leaves in these fields.
    level->level = played;
    level->fileName = std::to_string(played);
}

std::string AskForLevel(int iLevel)
{
    VM_ASSERT(iLevel >= 0 && iLevel <= s_Common::maxLevel_ce, "a level of the campaign");
    // Where the assertion does not stop the program, a number outside the campaign becomes the
    // nearest level in it.
    s_Game::loadLevel = std::clamp(iLevel, 0, s_Common::maxLevel_ce);
    s_Game::loadLocation = LocationOfLevel(s_Game::loadLevel);
    s_Game::doLoad = true;
    return LocationScreenName(s_Game::loadLocation);
}

bool PlayLevel(platform::Runtime& runtime, int iLevel)
{
    // Refused before AskForLevel, which would clamp the number and store a request for a different
    // level. A failure of LoadScene itself comes after the request has been stored.
    if (iLevel < 0 || iLevel > s_Common::maxLevel_ce) return false;
    return runtime.LoadScene(AskForLevel(iLevel));
}
