/*
 * Switches a building between its unbuilt, previewed and built looks. Build lets the effect reveal
 * the building and goes on to BuildFinish at its end, or at once without one; the final look is
 * set before the callback runs.
 */
#include "campaign/building/s_Building.h"

#include "campaign/building/s_BuildEffect.h"
#include "campaign/building/s_BuildingFadeObject.h"

void s_Building::SetCompleted(bool v)
{
    completed = v;
    // For something that goes when bought, completeVisibility is false: built compares true with
    // false and hides it, unbuilt compares false with false and shows it.
    if (auto* obj = buildingObj.get()) obj->SetActive(v == completeVisibility);
    for (const auto& ref : fadeInObjects)
        if (auto* faded = ref.get()) {
            faded->gameObject().SetActive(v);
            faded->Restore();
        }
    for (const auto& ref : fadeOutObjects)
        if (auto* faded = ref.get()) {
            faded->gameObject().SetActive(!v);
            faded->Restore();
        }
}

void s_Building::DoPreview(bool iOn)
{
    auto* preview = previewObj.get();
    if (completed || !preview) return;
    preview->SetActive(iOn);
    // Ending the preview brings back the unbuilt look, the same value SetCompleted(false) gives.
    if (hideOriginalObjOnPreview)
        if (auto* obj = buildingObj.get()) obj->SetActive(iOn ? false : !completeVisibility);
    for (const auto& ref : hideObjectsOnPreview)
        if (auto* hidden = ref.get()) hidden->SetActive(!iOn);
}

void s_Building::Build(const std::function<void()>& iFinished)
{
    s_BuildEffect* effect = sBuildEffect.get();
    if (!effect) {
        BuildFinish(iFinished);
        return;
    }
    if (auto* obj = buildingObj.get()) obj->SetActive(showOnBuildProcess);
    for (const auto& ref : fadeInObjects)
        if (auto* faded = ref.get()) faded->gameObject().SetActive(true);
    for (const auto& ref : stopParticleSystems)
        if (auto* fx = ref.get()) fx->Stop();
    // The effect may outlast the building, so its callback holds a Ref and checks it.
    platform::Ref<s_Building> self(this);
    effect->DoBuild(
        [self, iFinished] {
        if (self) self->BuildFinish(iFinished);
        },
        fadeInObjects, fadeOutObjects);
}

void s_Building::BuildFinish(const std::function<void()>& iFinished)
{
    SetCompleted(true);
    if (iFinished) iFinished();
}
