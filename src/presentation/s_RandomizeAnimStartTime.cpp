/*
 * Seeks the default clip to a random fraction of its length; without an animation or clip it does
 * nothing.
 */
#include "presentation/s_RandomizeAnimStartTime.h"

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

void s_RandomizeAnimStartTime::Start()
{
    if (!anim) anim = GetComponent<platform::Animation>();
    auto* animation = anim.get();
    if (!animation || !animation->clip()) return;
    animation->SetNormalizedTime(animation->clip()->name(), platform::Random::Range(min, max));
}
