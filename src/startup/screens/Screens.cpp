#include "startup/screens/Screens.h"

#include "audio/s_LoadSoundData.h"
#include "campaign/building/BuildingScreenTemplate.h"
#include "campaign/map/MapScreen.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"
#include "startup/screens/StartUp.h"
#include "startup/screens/s_ChangeResolution.h"
#include "startup/screens/s_SplashScreen.h"
#include "table/game/GameScreens.h"
#include "ui/menus/MainMenuScreen.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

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

// The tutorial's skip button, in the widgets' look; it works while the tutorial holds every other
// button back.
void MakeTutorialSkipButton(platform::GameObject& iParent, platform::GameObject& iOwner, std::function<void()> iOnClick)
{
    constexpr int kOrder = 6010;
    s_Button* skip = WidgetTemplates::MakeButton(iOwner, iParent, "skipTutorial", {0, 4.75f, 0}, {3.4f, 0.7f},
                                                 s_TextData::tut_skipTutorial, kOrder);
    skip->ignoreTutorial = true;
    skip->onClick.push_back(std::move(iOnClick));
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
    s_Tutorial::hooks.skipButton = MakeTutorialSkipButton;
}
