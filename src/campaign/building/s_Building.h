#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

class s_BuildEffect;
class s_BuildingFadeObject;

// One thing on a location's background that a build button raises, or takes away.
class s_Building : public platform::Component {
public:
    // Shown once built; false for something that goes when its button is bought.
    bool completeVisibility = true;
    bool hideOriginalObjOnPreview = true;
    // Shown while its effect reveals it; hidden meanwhile otherwise.
    bool showOnBuildProcess = true;
    platform::Ref<platform::GameObject> buildingObj;
    platform::Ref<platform::GameObject> previewObj;
    std::vector<platform::Ref<platform::GameObject>> hideObjectsOnPreview;
    std::vector<platform::Ref<s_BuildingFadeObject>> fadeInObjects, fadeOutObjects;
    std::vector<platform::Ref<platform::ParticleSystem>> stopParticleSystems;
    platform::Ref<s_BuildEffect> sBuildEffect;

    bool Completed() const { return completed; }
    // Shows the building as it stands built or not: its picture when v equals
    // completeVisibility, the fade-in objects exactly when built, the fade-out ones when not.
    void SetCompleted(bool v);
    // Plays the build effect, then marks the building built and runs iFinished. Without an
    // effect it is built at once.
    void Build(const std::function<void()>& iFinished);
    // The ghost of the building while its purchase is weighed; only before it is built.
    void DoPreview(bool iOn);

private:
    void BuildFinish(const std::function<void()>& iFinished);

    bool completed = false;
};
