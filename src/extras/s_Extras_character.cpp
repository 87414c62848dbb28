/*
 * Fades one gallery page in or out with a per-frame routine, each new fade replacing the one
 * before, and keeps the page's object active from the start of a fade in to the end of a fade out.
 */
#include "extras/s_Extras_character.h"

#include "extras/s_Extras_characters.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "startup/s_Common.h"

#include <algorithm>

void s_Extras_character::Open()
{
    gameObject().SetActive(true);
    StopRoutine(fading);
    fading = StartRoutine(IFade(0, 1));
}

void s_Extras_character::Close()
{
    if (!gameObject().activeSelf()) return;
    StopRoutine(fading);
    fading = StartRoutine(IFade(1, 0));
}

platform::Routine s_Extras_character::IFade(float iFrom, float iTo)
{
    s_Extras_characters* gallery = extraCharacters.get();
    // Only a fade in touches the gallery's flag, so an outgoing page that ends meanwhile cannot
    // clear it for the incoming one.
    if (gallery && iTo > 0) gallery->isAnimating = true;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() * kSpeed);
        const float eased = s_Common::PanelEasing().Evaluate(t);
        if (auto* fader = sAlpha.get()) fader->SetAlpha(iFrom + (iTo - iFrom) * eased);
        co_await platform::NextFrame{};
    }
    if (gallery && iTo > 0) gallery->isAnimating = false;
    if (iTo <= 0) gameObject().SetActive(false);
}
