/*
 * Builds a JSON snapshot of the campaign screens from the live scene. MapState reads the scene
 * name and the open message on whatever screen is up, then hands the map, if there is one, to Map,
 * which nests PreStart's object inside its own. A missing map, level or message becomes null, so
 * the top-level keys stay the same on every screen.
 */
#include "velmoria-tool/sim/MapState.h"

#include "campaign/map/s_Map.h"
#include "campaign/map/s_mapExitPanel.h"
#include "campaign/map/s_mapLevel.h"
#include "campaign/map/s_preStartPanel.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/widgets/s_Button.h"

#include <cmath>

namespace tool {

namespace {

Json PreStart(const s_preStartPanel* panel)
{
    // A closed panel gives the open key alone; level, stars and mana are absent then, so a reader
    // must test open first.
    if (!panel || !panel->panel || !panel->panel->IsOpen()) return Json{{"open", false}};
    const s_mapLevel* level = panel->Level();
    return Json{{"open", true},
                {"level", level ? Json(level->level) : Json(nullptr)},
                {"stars", panel->StarsShown()},
                {"mana", panel->ManaShown()}};
}

Json Map(const s_Map& map)
{
    Json levels = Json::array();
    for (const s_mapLevel* level : map.Levels())
        levels.push_back(Json{{"status", MapLevelStatusName(level->Status())}, {"stars", level->Stars()}});
    const TDifficultyData* data = s_Player::CurrentData();
    const int last = map.LastOpenedLevel();
    // Without profile data the level counts as not passed. A negative index turns huge in the cast
    // and fails the bound just as one past the end does, so the list is not read out of range.
    const bool lastPassed = data && data->levels && static_cast<std::size_t>(last) < data->levels->size() &&
                            (*data->levels)[static_cast<std::size_t>(last)] >= 1;
    // The first level whose player object is active wins; with none active the result is null and
    // so is the "player" key.
    const auto* player = [&]() -> const s_mapLevel* {
        for (const s_mapLevel* level : map.Levels())
            if (level->playerObj && level->playerObj->activeSelf()) return level;
        return nullptr;
    }();
    return Json{{"levels", std::move(levels)},
                {"lastOpened", last},
                {"player", player ? Json(player->level) : Json(nullptr)},
                {"progress", std::nearbyint(s_Map::Progress(last, lastPassed))},
                {"scroll", map.Scroll()},
                {"animating", map.Animating()},
                {"shopEnabled", map.shopButton && !map.shopButton->Disabled()},
                {"preStart", PreStart(map.preStartPanel.get())},
                {"exitOpen", map.exitPanel && map.exitPanel->IsOpen()}};
}

} // namespace

Json MapState()
{
    const auto message = s_Message::OpenName();
    const s_Map* map = s_Map::instance.get();
    return Json{{"scene", platform::Runtime::Current().activeSceneName()},
                {"message", message ? Json(MessageNameText(*message)) : Json(nullptr)},
                {"map", map ? Map(*map) : Json(nullptr)}};
}

} // namespace tool
