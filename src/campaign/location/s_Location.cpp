/*
 * Fades the location's shade through the one shared instance. Awake keeps the shade's initial
 * alpha as the target for FadeIn and then makes it transparent, so it has to run before either
 * fade.
 */
#include "campaign/location/s_Location.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Location::instance.Reset(); });
    return true;
}();
} // namespace

void s_Location::Awake()
{
    instance = this;
    if (auto* shadow = gameShadowRend.get()) {
        shadowAlpha = shadow->alpha();
        shadow->SetAlpha(0);
    }
}

void s_Location::FadeIn()
{
    s_Location* self = instance.get();
    auto* shadow = self ? self->gameShadowRend.get() : nullptr;
    if (!shadow) return;
    shadow->gameObject().SetActive(self->doGameShadow);
    if (self->doGameShadow) self->StartRoutine(self->IFade(self->shadowAlpha));
}

void s_Location::FadeOut()
{
    s_Location* self = instance.get();
    if (self && self->gameShadowRend) self->StartRoutine(self->IFade(0));
}

platform::Routine s_Location::IFade(float iTo)
{
    platform::Ref<platform::SpriteRenderer> shadow = gameShadowRend;
    // Starting from the current alpha avoids a jump when the shade is partly faded. From 0 to 0.6,
    // half a second of summed frame time gives 0.3, and t capped at 1 lands exactly on the target.
    const float from = shadow ? shadow->alpha() : 0;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        if (!shadow) co_return;
        shadow->SetAlpha(from + (iTo - from) * t);
        co_await platform::NextFrame{};
    }
}
