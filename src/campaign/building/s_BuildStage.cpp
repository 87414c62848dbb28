/*
 * Judges a stage by its groups and runs what follows its completion. The effect and the dialogue
 * each report whether they started: on true the callback carries the flow on later, on false it is
 * dropped and the caller has to go on itself.
 */
#include "campaign/building/s_BuildStage.h"

#include "audio/s_Audio.h"
#include "campaign/building/s_BuildGroup.h"
#include "campaign/location/BuildingScreenLink.h"
#include "startup/s_Common.h"
#include "ui/dialogs/s_Dialog.h"

#include <algorithm>

namespace {
constexpr int kBurst = 160;
} // namespace

bool s_BuildStage::IsCompleted() const
{
    return std::ranges::all_of(groups, [](const auto& ref) {
        const s_BuildGroup* group = ref.get();
        return !group || group->IsCompleted();
    });
}

int s_BuildStage::GetLowestBuildingPrice() const
{
    // The first open group in list order decides, not the cheapest: open groups asking 50 and then
    // 30 give 50.
    for (const auto& ref : groups)
        if (const s_BuildGroup* group = ref.get(); group && !group->IsCompleted())
            return group->GetLowestBuildingPrice();
    return BuildingScreenLink::kEverythingBuilt;
}

bool s_BuildStage::CheckForStageCompleteEffect(std::function<void()> iOnEnd)
{
    if (completeFxs.empty()) return false;
    StartRoutine(IEffect(std::move(iOnEnd)));
    return true;
}

// iOnEnd is taken by value, so the coroutine's frame keeps it alive across the wait.
platform::Routine s_BuildStage::IEffect(std::function<void()> iOnEnd)
{
    effectRunning = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusComplete);
    for (const auto& ref : completeFxs)
        if (auto* fx = ref.get()) fx->Emit(kBurst);
    co_await platform::Seconds{kEffectSeconds};
    // Cleared before the callback, which then finds the effect over.
    effectRunning = false;
    if (iOnEnd) iOnEnd();
}

bool s_BuildStage::CheckForDialog(bool iCompletedLocation, std::function<void()> iOnEnd) const
{
    // A stage's dialogue follows the switch like every other dialogue.
    if (dialogTemplate < 0 || !s_Common::showDialogs) return false;
    return s_Dialog::OpenStageDialog(dialogTemplate, iCompletedLocation, std::move(iOnEnd));
}

void s_BuildStage::UpdateCompleteObjects()
{
    const bool done = IsCompleted();
    if (auto* obj = completeObj.get()) obj->SetActive(done);
    if (auto* obj = deactivateObj.get()) obj->SetActive(!done);
}
