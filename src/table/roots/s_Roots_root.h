#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <cstdint>

namespace platform {
class SortingGroup;
class SpriteRenderer;
} // namespace platform

// One root piece: it takes as many scythe cuts as its health, shivers at each, and at the last
// shakes, bursts into splinters and goes.
class s_Roots_root : public platform::Component {
public:
    std::int32_t health = 1;
    // Index of the picture in the roots' templates.
    std::int32_t template_ = 0;
    platform::Ref<platform::SpriteRenderer> rootRend;
    platform::Ref<platform::SpriteRenderer> baseRend;
    platform::Ref<platform::SortingGroup> sortingGroup;
    // The shake before the burst, 0..1 over its time.
    platform::AnimationCurve killCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // One cut: the piece shivers, or dies at no health left.
    void Hit();
    // Dies now, whatever its health (the level's end).
    void KillAnim();

private:
    platform::Routine IHit();
    platform::Routine IKill();

    platform::RoutineHandle routine;
};
