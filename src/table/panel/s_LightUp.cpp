/*
 * Flashes a sprite once by running its alpha up and down along half a sine wave.
 */
#include "table/panel/s_LightUp.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

void s_LightUp::LightUp()
{
    auto* light = lightRend.get();
    if (!light) return;
    // Taken once only: a read in mid-flash would take a dimmed alpha for the peak.
    if (!initialized) {
        startCol = light->color();
        initialized = true;
    }
    light->SetAlpha(0);
    light->gameObject().SetActive(true);
    StopRoutine(flash);
    flash = StartRoutine(ILightUp());
}

platform::Routine s_LightUp::ILightUp()
{
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        auto* light = lightRend.get();
        if (!light) co_return;
        t = std::min(1.0f, t + platform::Time::deltaTime() * speed);
        // With a start alpha of 0.8, t at 0.5 gives 0.8.
        light->SetAlpha(startCol.a * std::sin(3.1416f * t));
    }
    if (auto* light = lightRend.get()) light->gameObject().SetActive(false);
}
