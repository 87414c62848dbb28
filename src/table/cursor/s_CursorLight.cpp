/*
 * Keeps a light on the pointer, held inside a box, and makes it pulse while isBurned is set; Start
 * has to run first, because it finds the light and records the resting intensity the pulse is
 * built on.
 */
#include "table/cursor/s_CursorLight.h"

#include "platform/input/Input.h"
#include "platform/render/PointLight.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_CursorLight::instance.Reset(); });
    return true;
}();
} // namespace

void s_CursorLight::Start()
{
    instance = this;
    if (!tr) tr = &transform();
    lightObj = GetComponentInChildren<platform::PointLight>(true);
    if (auto* light = lightObj.get()) defaultIntensity = light->intensity();
}

void s_CursorLight::Update()
{
    const platform::Vector2 pointer = platform::Input::pointerWorld();
    v = {std::clamp(pointer.x, min.x, max.x), std::clamp(pointer.y, min.y, max.y)};
    if (auto* t = tr.get()) t->SetPosition({v.x, v.y, t->position().z});
    // Follows the pointer, so input brings its frames; a burning torch flickers on its own.
    KeepAwake(isBurned);
    if (!isBurned) return;
    // The phase climbs from 0 to 3.14 at 11.5 a second, about 0.27 s a pulse, then restarts. The
    // sine is not negative over that half turn, so the light swings between defaultIntensity + 1.5
    // and defaultIntensity + 1.83.
    lightCounter += platform::Time::deltaTime() * 11.5f;
    if (lightCounter >= 3.14f) lightCounter = 0;
    if (auto* light = lightObj.get()) light->SetIntensity(defaultIntensity + 1.5f + 0.33f * std::sin(lightCounter));
}

void s_CursorLight::BurnedLight(bool iValue)
{
    isBurned = iValue;
    lightCounter = 0;
    // Update leaves the intensity alone while isBurned is false, so the resting value has to be
    // put back here.
    if (auto* light = lightObj.get()) light->SetIntensity(defaultIntensity);
}
