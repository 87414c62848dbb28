#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class s_LevelCard;

// The spades bonus: a spark that flies from the bonus button to the open pile and turns the
// target into a number some free card can be played on, or into a joker once the bonus is
// upgraded. The change is recorded for undo; table input is off while it flies.
class s_CardChanger : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> fx;
    // The distortion picture, shown unless the game runs in low quality.
    platform::Ref<platform::SpriteRenderer> dispRend;

    void StartMoving(platform::Vector3 iA);
    // What the spark does on arrival: the target's new value, recorded for undo.
    static void ChangeCard(s_LevelCard& iTarget);

private:
    platform::Routine IMove(platform::Vector3 iA);
};
