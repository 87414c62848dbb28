/*
 * Seeks the default clip to a fixed fraction of its length on waking; without an animation or clip
 * it does nothing.
 */
#include "presentation/s_StartAnimationFrom.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

void s_StartAnimationFrom::Awake()
{
    if (!anim) anim = GetComponent<platform::Animation>();
    auto* animation = anim.get();
    if (!animation || !animation->clip()) return;
    animation->SetNormalizedTime(animation->clip()->name(), platform::Mathf::Clamp01(startFrom));
}
