#pragma once

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace platform {
class Transform;
}
class s_LevelCard;

// One bolt of the clubs bonus: it strikes a free plain card no earlier bolt of the same firing
// struck, and chains on to the next bolt while the upgrade allows more. A bolt that finds no
// card does nothing, so a firing with no target keeps the bonus's charge.
class s_ChainLightning : public platform::Component, public platform::AnimationEventReceiver {
public:
    // Plays "chainLightning_fadeout", whose end calls "KillEvent".
    platform::Ref<platform::Animation> anim;
    // The bolt picture, stretched and turned to span from start to target.
    platform::Ref<platform::Transform> boltTr;
    // The bolt's moving head.
    platform::Ref<platform::Transform> fxTr;
    float startSpeed = 3;
    // Each later bolt of a firing is this much faster.
    float speedUp = 1;

    void StartLightning(platform::Vector3 iPos, int iIndex, std::vector<s_LevelCard*> iProhibitionList);

protected:
    void Awake() override;

private:
    platform::Routine IBolt();

    platform::Vector3 vA{};
    platform::Vector3 vB{};
    float speed = 0;
    int count = 0;
    int index = 0;
    // The cards already struck by this firing.
    std::vector<s_LevelCard*> prohibitionList;
};
