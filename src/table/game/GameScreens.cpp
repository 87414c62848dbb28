#include "table/game/GameScreens.h"

#include "campaign/location/s_Location.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/cards/s_Templates.h"
#include "table/game/CameraTemplate.h"
#include "table/game/GameTemplate.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"

namespace {
constexpr int kLevelsPerLocation = s_Player::levelsCount / s_Player::locationsCount;

void BuildGameScreen(int iLocation)
{
    auto* locationObj = platform::GameObject::Create("Location");
    locationObj->AddComponent<s_Location>()->location = iLocation;

    platform::Instantiate(MakeCameraTemplate(), {0, 0, -10}, platform::Quaternion::identity());

    auto* catalogue = platform::GameObject::Create("Templates");
    auto* templates = catalogue->AddComponent<s_Templates>();
    templates->LoadCards();
    templates->LoadLevelWide();
    templates->pGroup = MakeGroupTemplate();
    templates->pGame = MakeGameTemplate();

    auto* game = platform::Instantiate(templates->pGame, {0, 0, 0}, platform::Quaternion::identity());
    if (game) game->SetName("Game");
}
} // namespace

int LocationOfLevel(int iLevel)
{
    return iLevel / kLevelsPerLocation;
}

std::string LocationScreenName(int iLocation)
{
    return "Location_" + std::to_string(iLocation);
}

void RegisterGameScreens(platform::Runtime& runtime)
{
    for (int location = 0; location <= s_Common::maxLocation_ce; ++location)
        runtime.RegisterScene(LocationScreenName(location), [location](platform::Scene&) { BuildGameScreen(location); });
}

bool PlayLevel(platform::Runtime& runtime, int iLevel)
{
    if (iLevel < 0 || iLevel > s_Common::maxLevel_ce) return false;
    s_Game::loadLevel = iLevel;
    s_Game::loadLocation = LocationOfLevel(iLevel);
    s_Game::doLoad = true;
    return runtime.LoadScene(LocationScreenName(s_Game::loadLocation));
}
