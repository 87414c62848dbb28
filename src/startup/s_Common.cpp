#include "startup/s_Common.h"

#include "platform/io/Log.h"
#include "platform/io/Settings.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/window/Screen.h"
#include "startup/s_Fade.h"
#include "startup/s_GamePointer.h"

#include <algorithm>
#include <cmath>

s_Common* s_Common::instance = nullptr;
InputBlockFlag s_Common::inputIsBlocked;
bool s_Common::isTutorialNow = false;
bool s_Common::isNewAwardNow = false;
bool s_Common::lowQuality = false;
bool s_Common::showDialogs = true;
bool s_Common::showTutorials = true;
bool s_Common::fixedCardsAlways = false;
bool s_Common::loadSoundDataFromExternalFiles = false;
bool s_Common::rated = false;
bool s_Common::showSplashScreen = true;
bool s_Common::forceOneInstance = true;
int s_Common::shaderModel = platform::Screen::kShaderLevel;
platform::Resolution s_Common::desktopResolution;

namespace {
// Lives in this file so that any use of the flags links the reset in.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Common::instance = nullptr;
        s_Common::inputIsBlocked = false;
        s_Common::isTutorialNow = false;
        s_Common::isNewAwardNow = false;
        s_Common::lowQuality = false;
        s_Common::showDialogs = true;
        s_Common::showTutorials = true;
        s_Common::fixedCardsAlways = false;
        s_Common::loadSoundDataFromExternalFiles = false;
        s_Common::rated = false;
        s_Common::showSplashScreen = true;
        s_Common::forceOneInstance = true;
        s_Common::shaderModel = platform::Screen::kShaderLevel;
        s_Common::gameCursor.Reset();
        s_Common::desktopResolution = {};
    });
    return true;
}();
} // namespace

namespace {
platform::AnimationCurve DefaultPanelEasing()
{
    return platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// The shared curves by index. They are positional, so the ones no screen shapes yet hold the
// plain ease.
std::vector<platform::AnimationCurve> SharedCurves()
{
    constexpr float kPi = 3.14159265f;
    std::vector<platform::AnimationCurve> made(8, DefaultPanelEasing());
    // 1: up and back down, like half a sine (a blink, a swell).
    made[1] = platform::AnimationCurve{{0, 0, kPi, kPi}, {0.5f, 1, 0, 0}, {1, 0, -kPi, -kPi}};
    // 7: the results panel drops in from above: from 1 fast down to 0, a hair past it, and
    // settles there.
    made[7] = platform::AnimationCurve{{0, 1, -3, -3}, {0.55f, -0.015f, 0, 0}, {1, 0, 0, 0}};
    return made;
}
} // namespace

s_Common::s_Common() : curves{SharedCurves()}
{
}

const platform::AnimationCurve& s_Common::PanelEasing()
{
    static const platform::AnimationCurve fallback = DefaultPanelEasing();
    if (instance && !instance->curves.empty()) return instance->curves.front();
    return fallback;
}

void s_Common::SaveDesktopResolution()
{
    desktopResolution = platform::Screen::CurrentResolution();
}

void s_Common::ChangeFullScreen(bool iFullScreen)
{
    if (iFullScreen) {
        platform::Screen::SetResolution(desktopResolution.width, desktopResolution.height, true);
    } else {
        const int width = static_cast<int>(static_cast<float>(desktopResolution.width) * 0.8f);
        platform::Screen::SetResolution(width, static_cast<int>(static_cast<float>(width) / 1.7777f), false);
    }
    platform::Screen::SetNeverSleep(iFullScreen);
}

platform::Resolution s_Common::CappedResolution(platform::Resolution iScreen)
{
    if (iScreen.width <= kMaxDrawingWidth) return iScreen;
    const double factor = static_cast<double>(kMaxDrawingWidth) / iScreen.width;
    return {kMaxDrawingWidth, static_cast<int>(std::lround(iScreen.height * factor))};
}

void s_Common::ApplyDrawingCap(bool iCap)
{
    const platform::Resolution screen = platform::Screen::CurrentResolution();
    platform::Screen::CapDrawingSize(iCap && screen.width > kMaxDrawingWidth ? CappedResolution(screen)
                                                                             : platform::Resolution{});
}

void s_Common::ChangeCursor(bool iCursor)
{
    // The game's pointer lives on the common object; the system's shows whenever it does not.
    platform::GameObject* cursor = iCursor ? Ensure().gameCursor.get() : gameCursor.get();
    platform::Screen::SetCursorVisible(!(iCursor && cursor));
    if (cursor) cursor->SetActive(iCursor);
}

void s_Common::HideCursor()
{
    platform::Screen::SetCursorVisible(false);
    if (platform::GameObject* cursor = gameCursor.get()) cursor->SetActive(false);
}

bool s_Common::IsLowQuality(int iShaderModel, const std::string& iGraphicsInterface)
{
    // A desktop OpenGL context (or the software renderer) draws every effect; only OpenGL ES 2
    // and weak shader levels fall back on the plain looks.
    return iShaderModel <= kLowShaderModel || iGraphicsInterface == "opengles2";
}

void s_Common::MeasureShaderModel()
{
    shaderModel = platform::Screen::ShaderLevel();
    lowQuality = IsLowQuality(shaderModel, platform::Screen::GraphicsInterface());
    platform::Log::Info("Shader model = " + std::to_string(shaderModel));
}

s_Common& s_Common::Ensure()
{
    if (instance) return *instance;
    auto* object = platform::GameObject::Create("Common");
    platform::Runtime::Current().KeepAcrossScenes(*object);
    auto* common = object->AddComponent<s_Common>();
    common->sFade = s_Fade::Create(*object);
    gameCursor = &s_GamePointer::Create(*object);
    return *common;
}

void s_Common::ClearFlags()
{
    InputClaim::ReleaseAll();
    isTutorialNow = false;
}

void s_Common::Awake()
{
    // One common object for the whole run: a second one (a screen that brings its own) goes.
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void s_Common::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

float s_Common::VolumeToDecibels(float iVolume)
{
    // NaN compares false both ways and would pass a clamp; it reads as silence.
    const float v = std::isnan(iVolume) ? 0.0f : std::clamp(iVolume, 0.0f, 1.0f);
    return 80.0f * std::cbrt(v) - 80.0f;
}

float s_Common::GetMusicVolume()
{
    return VolumeToDecibels(platform::Settings::GetFloat("music", 1));
}

float s_Common::GetSfxVolume()
{
    return VolumeToDecibels(platform::Settings::GetFloat("sfx", 1));
}

float s_Common::GetAmbienceVolume()
{
    return VolumeToDecibels(platform::Settings::GetFloat("ambience", 1));
}
