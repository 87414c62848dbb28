#include "startup/screens/Screens.h"

#include "audio/s_LoadSoundData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "campaign/building/BuildingScreenTemplate.h"
#include "campaign/map/MapScreen.h"
#include "ui/menus/MainMenuScreen.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"
#include "startup/screens/StartUp.h"
#include "startup/screens/s_ChangeResolution.h"
#include "startup/screens/s_SplashScreen.h"
#include "table/game/GameScreens.h"

#include <functional>
#include <string>

namespace {

struct TScreen {
    std::string_view name;
    std::function<void()> build;
};

// The first screen: what every later screen needs, made once and kept (the common object
// with its fader; the sound catalogue, by its loader), then on to the start-up step.
void BuildFirstScreen()
{
    s_Common::Ensure();
    platform::GameObject::Create("LoadSoundData")->AddComponent<s_LoadSoundData>();
}

} // namespace

void Screens::Register(platform::Runtime& iRuntime)
{
    const TScreen screens[] = {
        {StartUp::kFirstScreen, BuildFirstScreen},
        {s_ChangeResolution::kScene, s_ChangeResolution::Build},
        {s_SplashScreen::kScene, s_SplashScreen::Build},
        {s_Loading::kScene, s_Loading::Build},
    };
    for (const TScreen& screen : screens)
        iRuntime.RegisterScene(std::string(screen.name), [build = screen.build](platform::Scene&) { build(); });
    RegisterMapScreen(iRuntime);
    RegisterMainMenuScreen(iRuntime);
    // "Location_0" to "Location_6": the table of each location with its building screen.
    RegisterGameScreens(iRuntime, BuildingScreenPart());
}
