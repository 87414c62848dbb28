#include "table/obstacles/s_CardAnimEnd.h"

#include "platform/anim/Animation.h"
#include "platform/scene/GameObject.h"

void s_CardAnimEnd::Awake()
{
    DefineOperation("FinishAnim", [this] {
        // The picture goes back to its resting pose (the idle clip), so it shows whole when
        // undo puts the obstacle back.
        if (auto* animation = gameObject().GetComponent<platform::Animation>()) animation->Play();
        FinishAnim();
    });
}
