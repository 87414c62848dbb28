#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_LevelCard;

// Sits on an obstacle picture beside its Animation: the removal clip calls "FinishAnim" on its
// last frame, and the card's counter drops only then. The card template points parentCard at
// the card.
class s_CardAnimEnd : public platform::Component, public platform::AnimationEventReceiver {
public:
    platform::Ref<s_LevelCard> parentCard;

    // The clip has ended: what the removal does to the card.
    virtual void FinishAnim() = 0;

protected:
    void Awake() override;
};
