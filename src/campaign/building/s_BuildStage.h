#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <vector>

class s_BuildGroup;

// One stage of a location: its groups are bought side by side, and the next stage opens when
// all of them are done. Its completion plays a burst of light over the location, raises its
// pennants and may lead to a story dialogue.
class s_BuildStage : public platform::Component {
public:
    // How long the completion effect plays.
    static constexpr float kEffectSeconds = 1.6f;

    std::vector<platform::Ref<s_BuildGroup>> groups;
    // The stage's row of build buttons, shown while it is the current stage.
    platform::Ref<platform::GameObject> buttonsObj;
    // Shown while the stage is completed, and hidden then.
    platform::Ref<platform::GameObject> completeObj, deactivateObj;
    std::vector<platform::Ref<platform::ParticleSystem>> completeFxs;
    // The story dialogue after the stage; none when negative.
    int dialogTemplate = -1;

    // All groups completed (a stage without groups is).
    bool IsCompleted() const;
    // In the first group not completed, its next button's price; none when completed.
    int GetLowestBuildingPrice() const;
    // Starts the completion effect when there is one; iOnEnd runs when it has played.
    // False, running nothing, when there is none.
    bool CheckForStageCompleteEffect(std::function<void()> iOnEnd);
    // Opens the stage's dialogue when it has one and dialogues are on; iOnEnd runs when it
    // ends. False, running nothing, when none opened.
    bool CheckForDialog(bool iCompletedLocation, std::function<void()> iOnEnd) const;
    void UpdateCompleteObjects();
    bool IsEffectRunning() const { return effectRunning; }

private:
    platform::Routine IEffect(std::function<void()> iOnEnd);

    bool effectRunning = false;
};
