#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <cstdint>

namespace platform {
class SortingGroup;
class SpriteRenderer;
} // namespace platform

// One cloud of a mist. A lamp's light makes it glow and shrink back; at no health left it
// swells, thins out and is gone.
class s_MistCloud : public platform::Component {
public:
    std::int32_t health = 1;
    // Index of the picture in the mist templates.
    std::int32_t template_ = 0;
    platform::Ref<platform::SpriteRenderer> cloudRend;
    platform::Ref<platform::SortingGroup> sortingGroup;
    // The fade-out as the cloud goes, over 0..1.
    platform::AnimationCurve killCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    platform::Vector3 startScale;
    platform::Vector3 startRot;
    platform::Color startColor;
    bool initialized = false;

    // Remembers the cloud's scale, turn and colour at rest; once.
    void Initialize();
    void Hit();
    void KillAnim();
    // Undo gave the cloud its health back: above 0 it stands again at rest, whatever it was doing.
    void RestoreUndo();

private:
    platform::Routine IHit();
    platform::Routine IKill();

    platform::RoutineHandle routine;
};
