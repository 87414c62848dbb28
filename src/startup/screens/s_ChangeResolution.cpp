#include "startup/screens/s_ChangeResolution.h"

#include "platform/scene/GameObject.h"
#include "platform/window/Screen.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Camera.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"
#include "startup/screens/Screens.h"
#include "startup/screens/s_SplashScreen.h"

std::string s_ChangeResolution::NextScene()
{
    if (s_SaveData::startAtMap) return std::string(Screens::kMap);
    if (s_Common::showSplashScreen) return std::string(s_SplashScreen::kScene);
    return std::string(Screens::kMainMenu);
}

void s_ChangeResolution::Build()
{
    s_Camera::CreateMain({0.047f, 0.043f, 0.078f, 1});
    platform::GameObject::Create("ChangeResolution")->AddComponent<s_ChangeResolution>();
}

void s_ChangeResolution::Start()
{
    s_SaveData::LoadCommonData();
    // Missing or unreadable, a default profile has already taken its place.
    if (auto profile = s_SaveData::LoadProfileData(false)) s_Player::saveData = std::move(*profile);

    // The display's mode never changes: the drawing is capped and scaled up, full screen or not.
    s_Common::ApplyDrawingCap(s_SaveData::capDrawing);

    // Measured again: the window's drawing interface is known by now. Low quality only
    // changes the widgets' looks.
    s_Common::shaderModel = platform::Screen::ShaderLevel();
    s_Common::lowQuality = s_Common::IsLowQuality(s_Common::shaderModel, platform::Screen::GraphicsInterface());
    const std::string next = NextScene();
    if (next == s_SplashScreen::kScene) s_Loading::LoadAtOnce(next);
    else
        s_Loading::ChangeScene(next);
}
