/*
 * Runs one story dialogue from the check whether it is due to whatever follows it. CheckForDialog
 * and OpenStageDialog go through OpenDialogTemplate, which builds the object and calls Open; after
 * that Update turns clicks and keys into Continue, which steps through the panels and calls Finish
 * after the last one. The static instance holds the dialogue on the screen, and a stage of -1
 * means that there is nothing to step. A panel raises isAnimating while it opens, which makes
 * Continue ignore input until PanelOpened lowers it.
 */
#include "ui/dialogs/s_Dialog.h"

#include "campaign/location/s_Location.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "ui/dialogs/DialogCatalogue.h"
#include "ui/dialogs/s_DialogObject.h"
#include "ui/messages/s_Message.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <string>

platform::Ref<s_Dialog> s_Dialog::instance;

namespace {
// Initialising this constant registers a function that puts the class's static state back to its
// defaults, so a new static member needs a line in it too.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Dialog::instance.Reset();
        s_Dialog::game = {};
        s_Dialog::openRateMyApp = {};
        s_Dialog::testDialogsAlwaysShow = false;
    });
    return true;
}();

constexpr int kLevelsPerLocation = 40;

// The profile's record of a level on the current difficulty; 0 when it has none.
int LevelRecord(int iLevel)
{
    const TDifficultyData* data = s_Player::CurrentData();
    // The tests run from left to right, so the size is asked only once the profile and its list
    // are known to exist.
    if (!data || !data->levels || iLevel < 0 || static_cast<std::size_t>(iLevel) >= data->levels->size()) return 0;
    return (*data->levels)[static_cast<std::size_t>(iLevel)];
}

void MarkLocationCompleted()
{
    const s_Location* location = s_Location::instance.get();
    TDifficultyData* data = s_Player::CurrentData();
    if (!location || !data) return;
    // The list is made on first use, sized by the number of locations; a location outside it is
    // left unmarked.
    if (!data->locationsCompleted) data->locationsCompleted.emplace(s_Player::locationsCount);
    auto& done = *data->locationsCompleted;
    if (location->location >= 0 && static_cast<std::size_t>(location->location) < done.size())
        done[static_cast<std::size_t>(location->location)] = true;
}

// What follows a dialogue, shown or not.
void AfterDialog(TDialogFinish iFinish, bool iCompletedLocation, bool iRate, const std::function<void()>& iOnFinish)
{
    // With a callback iCompletedLocation is ignored, so the location is not completed twice. The
    // rating comes last in either branch.
    if (iFinish == TDialogFinish::StageComplete) {
        // The building screen that waits for the end completes its location itself.
        if (iOnFinish) {
            iOnFinish();
        } else if (iCompletedLocation) {
            s_Message::Show(TMessageName::LocationComplete);
            MarkLocationCompleted();
        }
    } else if (s_Dialog::game.start) {
        s_Dialog::game.start();
    }
    if (iRate && s_Dialog::openRateMyApp) s_Dialog::openRateMyApp();
}
} // namespace

bool s_Dialog::IsOpen()
{
    return instance.get() != nullptr;
}

bool s_Dialog::CheckForDialog()
{
    // A dialogue already open counts as opened, so the caller waits for it and no second one is
    // built.
    if (IsOpen()) return true;
    if (!s_Common::showDialogs || !game.levelDue) return false;
    const std::optional<int> level = game.levelDue();
    // Levels are numbered from 0 through all locations, so a first level is a multiple of 40:
    // level 80 leaves no remainder and gives location 2, while level 81 is turned away.
    if (!level || *level < 0 || *level % kLevelsPerLocation != 0) return false;
    const int location = *level / kLevelsPerLocation;
    if (location >= DialogCatalogue::kLocations) return false;
    // A record above 0 means the level has been played, so its dialogue is skipped unless the
    // development switch is on.
    if (LevelRecord(*level) > 0 && !testDialogsAlwaysShow) return false;
    return OpenDialogTemplate(DialogCatalogue::FirstLevelTemplate(location), false) != nullptr;
}

bool s_Dialog::OpenStageDialog(int iTemplate, bool iCompletedLocationAfterAnim, std::function<void()> iOnFinish)
{
    s_Dialog* dialog = s_Common::showDialogs ? OpenDialogTemplate(iTemplate, iCompletedLocationAfterAnim) : nullptr;
    if (dialog) {
        // The callback can be set after the opening because Open never runs it; Finish does.
        dialog->onFinish = std::move(iOnFinish);
        return true;
    }
    // Nothing to show: the caller goes on at once, and a rating asked for is still asked.
    const bool rate = DialogCatalogue::Has(iTemplate) && DialogCatalogue::Entry(iTemplate).rateMyAppMessage;
    if (rate && openRateMyApp) openRateMyApp();
    return false;
}

s_Dialog* s_Dialog::OpenDialogTemplate(int iTemplate, bool iCompletedLocationAfterAnim)
{
    if (!DialogCatalogue::Has(iTemplate)) {
        platform::Log::Error("no story dialogue template " + std::to_string(iTemplate));
        return nullptr;
    }
    platform::GameObject* object = platform::Instantiate(DialogCatalogue::Template(iTemplate), {0, 0, 0},
                                                         platform::Quaternion::identity());
    s_Dialog* dialog = object ? object->GetComponent<s_Dialog>() : nullptr;
    // This catches both a missing object and one without the component, so the object is tested
    // again before it is destroyed.
    if (!dialog) {
        platform::Log::Error("story dialogue template " + std::to_string(iTemplate) + " has no dialogue");
        if (object) platform::Destroy(object);
        return nullptr;
    }
    dialog->completedLocationAfterAnim = iCompletedLocationAfterAnim;
    if (dialog->Open()) return dialog;
    // Open sets the instance and takes the claim only after its checks, so a refused dialogue has
    // nothing to undo but its object.
    platform::Destroy(object);
    return nullptr;
}

bool s_Dialog::Open()
{
    // Panels are collected and filled once, because assigning a text a second time would shift a
    // panel by its offset again.
    if (!initialized) {
        initialized = true;
        s_TextData::LoadTexts();
        sDialogObjs.clear();
        // The order found here is both the order of showing and the match with the lines: the
        // third panel gets the third line.
        for (s_DialogObject* panel : GetComponentsInChildren<s_DialogObject>(true)) {
            panel->dialog = this;
            panel->gameObject().SetActive(false);
            sDialogObjs.emplace_back(panel);
        }
        count = static_cast<int>(sDialogObjs.size());
        const auto& lines = s_TextData::dialogs;
        // Surplus lines are accepted and stay unused; three panels need at least three lines.
        const bool hasLines = index >= 0 && static_cast<std::size_t>(index) < lines.size() &&
                              lines[static_cast<std::size_t>(index)].size() >= static_cast<std::size_t>(count);
        if (count == 0 || !hasLines) {
            // Empty panels would leave the player before a dialogue that says nothing.
            platform::Log::Error("story dialogue " + std::to_string(index) +
                                 " cannot be shown: " + std::to_string(count) + " panels and " +
                                 std::to_string(static_cast<std::size_t>(index) < lines.size() && index >= 0
                                                    ? lines[static_cast<std::size_t>(index)].size()
                                                    : 0) +
                                 " lines");
            return false;
        }
        for (std::size_t i = 0; i < sDialogObjs.size(); ++i)
            sDialogObjs[i]->AssignText(lines[static_cast<std::size_t>(index)][i]);
    }
    if (count == 0) return false;
    instance = this;
    gameObject().SetActive(true);
    claim.Take(&gameObject());
    // The shadow's own alpha becomes the target of the fade, and Update raises it from 0.
    if (auto* shadow = shadowRend.get()) {
        platform::Color color = shadow->color();
        shadowAlpha = color.a;
        color.a = 0;
        shadow->SetColor(color);
    }
    OpenStage(0);
    return true;
}

void s_Dialog::OpenStage(int iStage)
{
    stage = iStage;
    // Closing comes before opening because Close lowers isAnimating and Open raises it; the other
    // way round, clicks would no longer wait for the new panel.
    for (const auto& panel : sDialogObjs)
        if (s_DialogObject* shown = panel.get()) shown->Close();
    if (s_DialogObject* panel = sDialogObjs[static_cast<std::size_t>(iStage)].get()) panel->Open();
}

void s_Dialog::PanelOpened()
{
    isAnimating = false;
}

void s_Dialog::Update()
{
    if (stage < 0 || InputClaim::BlockedFor(gameObject())) return;
    // The dimming comes in with the first panel.
    if (auto* shadow = shadowRend.get(); shadow && stage == 0) {
        const s_DialogObject* first = sDialogObjs.front().get();
        platform::Color color = shadow->color();
        // The fade takes half a second of real time: a target of 0.55 is approached at 1.1 a
        // second, and the minimum stops it from overshooting.
        color.a = std::min(shadowAlpha, color.a + platform::Time::unscaledDeltaTime() * 2 * shadowAlpha);
        // Once the first panel has opened the dimming jumps to its full value. This happens before
        // the input below is read, so a click that moves on cannot leave it half done.
        if (!first || !first->IsOpening()) color.a = shadowAlpha;
        shadow->SetColor(color);
    }
    using platform::Input;
    if (Input::GetMouseButtonDown(platform::MouseButton::Primary) || Input::returnDown() ||
        Input::GetKeyDown(platform::Key::Space)) {
        // The press is used up even when Continue ignores it because a panel is still opening.
        Input::ConsumeFrame();
        Continue();
    }
}

void s_Dialog::Continue()
{
    if (isAnimating || stage < 0) return;
    // With three panels, stage 2 is the last: 2 + 1 reaches the count and the dialogue ends.
    if (stage + 1 >= count) {
        Finish();
        return;
    }
    OpenStage(stage + 1);
}

void s_Dialog::Finish()
{
    // A second call stops here, so the follow-up runs once.
    if (stage < 0) return;
    stage = -1;
    // Cleared before the follow-up runs, so that IsOpen is already false then and another dialogue
    // can open from it.
    if (instance == this) instance.Reset();
    claim.Release();
    // Outside a frame the object goes at once: what follows must not need it.
    const std::function<void()> then = std::move(onFinish);
    const TDialogFinish finish = dialogFinish;
    const bool completed = completedLocationAfterAnim;
    const bool rate = rateMyAppMessage;
    platform::Destroy(&gameObject());
    AfterDialog(finish, completed, rate, then);
}

void s_Dialog::OnDestroy()
{
    // This covers a dialogue destroyed without Finish; the comparison keeps a newer dialogue's
    // instance in place.
    if (instance == this) instance.Reset();
}
