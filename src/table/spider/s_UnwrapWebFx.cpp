/*
 * Fades a torn web to nothing in two seconds while enlarging it, in one routine started with the
 * component, then destroys the object.
 */
#include "table/spider/s_UnwrapWebFx.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <algorithm>

void s_UnwrapWebFx::Start()
{
    StartRoutine(IFade());
}

platform::Routine s_UnwrapWebFx::IFade()
{
    float a = 1;
    while (a > 0) {
        a = std::max(0.0f, a - platform::Time::deltaTime() * kFadeSpeed);
        if (auto* web = webRend.get()) {
            web->SetAlpha(a);
            // The torn web lifts off the card as it goes.
            const float lift = 1 + 0.25f * (1 - a);
            // Scale grows from 1 to 1.25 as a falls: 1.125 at a = 0.5.
            web->transform().SetLocalScale({lift, lift, 1});
        }
        co_await platform::NextFrame{};
    }
    platform::Destroy(&gameObject());
}
