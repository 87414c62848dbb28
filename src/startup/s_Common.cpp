#include "startup/s_Common.h"

#include "platform/io/Settings.h"
#include "platform/scene/Statics.h"
#include "platform/window/Screen.h"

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
} // namespace

s_Common::s_Common() : curves{DefaultPanelEasing()}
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

void s_Common::ChangeCursor(bool iCursor)
{
    platform::Screen::SetCursorVisible(!iCursor);
}

void s_Common::ClearFlags()
{
    InputClaim::ReleaseAll();
    isTutorialNow = false;
}

void s_Common::Awake()
{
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
