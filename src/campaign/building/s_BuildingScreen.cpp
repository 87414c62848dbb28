/*
 * Runs the buying of a location's buildings as a loop: Show slides the panels in, a click weighs a
 * button, DoBuild buys it and slides the panels out, the building rises, and BuildFinish saves and
 * leads through effect and dialogue back to Show. The stage to buy from is derived from the
 * buttons' completed flags, which the profile stores as one count per group. The busy flag spans
 * the loop from the start of a slide out to the end of the next slide in, and input is ignored
 * meanwhile.
 */
#include "campaign/building/s_BuildingScreen.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildGroup.h"
#include "campaign/building/s_BuildStage.h"
#include "campaign/building/s_Building.h"
#include "campaign/building/s_preBuildPanel.h"
#include "campaign/location/s_Location.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "core/s_Const.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "table/game/s_Placeholder.h"
#include "table/level/s_Level.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {
// Only the initialiser's side effect matters: it hands the platform a function that empties the
// static instance.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_BuildingScreen::instance.Reset(); });
    return true;
}();

constexpr int kLevelsPerLocation = s_Player::levelsCount / s_Player::locationsCount;
// The panels come in from and leave to these places around their rests.
constexpr float kBuildPanelDrop = 3;
constexpr float kManaPanelStartY = 6.6f;
constexpr float kManaPanelLift = 1.1f;

// A negative index turns into a huge one, so it fails a comparison with a size; code that
// subscripts without such a test must rule it out first.
std::size_t Index(int i)
{
    return static_cast<std::size_t>(i);
}

// The profile's stage lists of this location, made when missing.
using StageLists = std::optional<std::vector<std::optional<std::vector<std::int32_t>>>>;
// Null without profile data. The list of locations only grows here, so stored entries survive. The
// result points into that vector and is lost when it is resized; iLocation must lie within it, as
// it isn't checked.
StageLists* LocationLists(int iLocation)
{
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) return nullptr;
    if (!data->buildings) data->buildings.emplace();
    if (std::ssize(*data->buildings) < s_Player::locationsCount)
        data->buildings->resize(Index(s_Player::locationsCount));
    return &(*data->buildings)[Index(iLocation)];
}

void Ease(platform::Transform* iTr, platform::Vector3 iFrom, platform::Vector3 iControl, platform::Vector3 iTo, float t)
{
    if (iTr) iTr->SetLocalPosition(F::AS_BezierCurve(iFrom, iControl, iTo, t));
}

platform::Transform* Tr(const platform::Ref<platform::GameObject>& iObj)
{
    auto* obj = iObj.get();
    return obj ? &obj->transform() : nullptr;
}
} // namespace

// Registers the screen twice, under its own type and as the link, through which code that knows
// only BuildingScreenLink can reach it.
void s_BuildingScreen::Awake()
{
    instance = this;
    BuildingScreenLink::instance = this;
    LendToTutorial();
    // Pointer-driven: frames come with input or the screen's own routines.
    KeepAwake(false);
}

void s_BuildingScreen::OnDestroy()
{
    // Each entry is cleared only while it still names this screen, so one that a newer screen has
    // already taken over in its Awake stays.
    if (instance.get() == this) instance.Reset();
    if (BuildingScreenLink::instance.get() == this) BuildingScreenLink::instance.Reset();
}

void s_BuildingScreen::Start()
{
    // The static flag says the map or a neighbouring location opened this scene to build. It is
    // copied into the member below because IOpen clears it after the slide, while PlayButtonClick
    // and the tutorial still need to know. Without it the screen stays as it is until Show is
    // called.
    const bool fromMap = s_Game::buildingMode;
    if (auto* b = leftButton.get()) b->gameObject().SetActive(fromMap);
    if (auto* b = rightButton.get()) b->gameObject().SetActive(fromMap);
    if (!fromMap) return;
    buildingMode = true;
    Show();
}

int s_BuildingScreen::GetLowestBuildingPrice() const
{
    // The first open stage decides, even if a later one holds something cheaper, since later
    // stages can't be bought from yet.
    for (const auto& ref : stages)
        if (const s_BuildStage* stage = ref.get(); stage && !stage->IsCompleted())
            return std::min(stage->GetLowestBuildingPrice(), kEverythingBuilt);
    return kEverythingBuilt;
}

// Scans from the front, so the result is the first stage still open. Null stages are passed over
// as if done, and -1 means that none is open.
int s_BuildingScreen::GetLastUncompletedStage() const
{
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (const s_BuildStage* stage = stages[i].get(); stage && !stage->IsCompleted()) return static_cast<int>(i);
    return -1;
}

int s_BuildingScreen::GetLastCompletedStage() const
{
    const int open = GetLastUncompletedStage();
    // The stage just before the first open one: stage 2 open gives 1, stage 0 open gives -1 for
    // none. With three stages all done it gives 2.
    return open < 0 ? static_cast<int>(stages.size()) - 1 : open - 1;
}

int s_BuildingScreen::CheckForBuildingComplete(bool& oCompleted) const
{
    oCompleted = GetLastUncompletedStage() < 0;
    return GetLastCompletedStage();
}

// Turns the stored counts back into completed flags on the buttons. UpdateBuildProgress finds the
// current stage from these flags, so they have to be loaded before it runs.
void s_BuildingScreen::LoadAllBuildings()
{
    StageLists* lists = LocationLists(location);
    if (!lists) return;
    const int stageCount = static_cast<int>(stages.size());
    // A stored layout of other counts is of another screen: the location starts afresh.
    if (!F::LengthCompare(*lists, stageCount))
        *lists = std::vector<std::optional<std::vector<std::int32_t>>>(Index(stageCount));
    for (int s = 0; s < stageCount; ++s) {
        const s_BuildStage* stage = stages[Index(s)].get();
        if (!stage) continue;
        auto& groups = (**lists)[Index(s)];
        const int groupCount = static_cast<int>(stage->groups.size());
        // A group whose stored entry doesn't fit starts again at zero; here the list of groups is
        // replaced for this stage alone and the other stages keep theirs.
        if (!F::LengthCompare(groups, groupCount)) groups = std::vector<std::int32_t>(Index(groupCount), 0);
        for (int g = 0; g < groupCount; ++g) {
            const s_BuildGroup* group = stage->groups[Index(g)].get();
            if (!group) continue;
            const int bought = (*groups)[Index(g)];
            // Buttons are bought in order, so a count is enough: 2 marks the buttons 0 and 1 and
            // leaves the rest unbought.
            for (std::size_t k = 0; k < group->buttons.size(); ++k)
                if (auto* button = group->buttons[k].get()) button->completed = static_cast<int>(k) < bought;
        }
    }
}

// The reverse of LoadAllBuildings. It writes only where the stored lists already have the screen's
// shape and never reshapes them, so it relies on a load having made them fit.
void s_BuildingScreen::SaveAllBuildings() const
{
    StageLists* lists = LocationLists(location);
    if (!lists || !F::LengthCompare(*lists, static_cast<int>(stages.size()))) return;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const s_BuildStage* stage = stages[s].get();
        auto& groups = (**lists)[s];
        if (!stage || !F::LengthCompare(groups, static_cast<int>(stage->groups.size()))) continue;
        for (std::size_t g = 0; g < stage->groups.size(); ++g) {
            const s_BuildGroup* group = stage->groups[g].get();
            if (!group) continue;
            // The count is the last bought index plus one, not a tally: with buttons 0 and 2
            // bought and a null slot at 1 it is 3, which marks the same buttons again on loading.
            std::int32_t count = 0;
            for (std::size_t k = 0; k < group->buttons.size(); ++k)
                if (const auto* button = group->buttons[k].get(); button && button->completed)
                    count = static_cast<std::int32_t>(k + 1);
            (*groups)[g] = count;
        }
    }
}

// Works out locationCompleted and currentStage, which the button updates and ShownButtons rely on,
// and shows the row of the current stage alone.
void s_BuildingScreen::UpdateActualStage()
{
    const TDifficultyData* data = s_Player::CurrentData();
    // The conditional yields a copy, kept alive by the reference, so CompleteLocationFlag may
    // resize the profile's own list below without disturbing it.
    const auto& done = data ? data->locationsCompleted : std::nullopt;
    locationCompleted = done && Index(location) < done->size() && (*done)[Index(location)];
    // Fully built is completed, whatever a stage's effect said.
    if (!locationCompleted && GetLastUncompletedStage() < 0) {
        CompleteLocationFlag();
        locationCompleted = true;
    }
    // All rows are hidden before the return below, so a completed location is left with none.
    for (const auto& ref : stages)
        if (auto* stage = ref.get())
            if (auto* row = stage->buttonsObj.get()) row->SetActive(false);
    // currentStage keeps its former value here, so its readers have to test locationCompleted
    // first.
    if (locationCompleted) return;
    currentStage = GetLastUncompletedStage();
    if (currentStage < 0) return;
    // The stage can't be null: GetLastUncompletedStage returns only indexes whose Ref it has just
    // found set.
    if (auto* row = stages[Index(currentStage)]->buttonsObj.get()) row->SetActive(true);
}

void s_BuildingScreen::UpdateBuildButtons()
{
    for (std::size_t s = 0; s < stages.size(); ++s) {
        s_BuildStage* stage = stages[s].get();
        if (!stage) continue;
        stage->UpdateCompleteObjects();
        // Uses what UpdateActualStage has set, so that has to run first.
        const bool current = !locationCompleted && static_cast<int>(s) == currentStage;
        for (const auto& groupRef : stage->groups) {
            const s_BuildGroup* group = groupRef.get();
            if (!group) continue;
            const int actual = group->GetActualIndex();
            for (std::size_t k = 0; k < group->buttons.size(); ++k) {
                s_BuildButton* button = group->buttons[k].get();
                if (!button) continue;
                // In a group bought out, actual equals the button count and matches no k, so all
                // its buttons are hidden. The same goes for every stage but the current one.
                button->gameObject().SetActive(current && static_cast<int>(k) == actual);
                button->UpdateButton();
            }
        }
    }
}

void s_BuildingScreen::UpdateBuildProgress()
{
    UpdateActualStage();
    UpdateBuildButtons();
}

void s_BuildingScreen::UpdateManaCaption()
{
    const TDifficultyData* data = s_Player::CurrentData();
    if (auto* caption = manaCaption.get()) caption->SetText(std::to_string(data ? data->mana : 0));
}

void s_BuildingScreen::UpdateNextCaption()
{
    auto* caption = nextCaption.get();
    if (!caption) return;
    // Hidden first, so the return for the last location leaves it off.
    caption->gameObject().SetActive(false);
    // The number of levels up to the end of this location: if a location held 20, location 1 would
    // give 20 * 1 + 20 = 40. The cap keeps it within the levels there are.
    const int opensAfter = std::min(kLevelsPerLocation * location + kLevelsPerLocation, s_Player::levelsCount);
    s_TextData::AssignText(caption->gameObject(), s_TextData::bs_nextLocation,
                           s_TextData::Format(s_TextData::bs_nextLocation.text, std::to_string(opensAfter)));
    if (location >= s_Common::maxLocation_ce) return;
    const TDifficultyData* data = s_Player::CurrentData();
    const auto& done = data ? data->locationsCompleted : std::nullopt;
    const bool nextDone = done && Index(location + 1) < done->size() && (*done)[Index(location + 1)];
    // Shown only while the player has nothing left to buy here but hasn't yet played far enough
    // for the next location.
    caption->gameObject().SetActive(
        locationCompleted && s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty) < opensAfter && !nextDone);
}

// Covers hidden buttons and other stages too, so no ghost is left behind whichever button raised
// it.
void s_BuildingScreen::TurnOffAllPreviews()
{
    for (const auto& stageRef : stages)
        if (const s_BuildStage* stage = stageRef.get())
            for (const auto& groupRef : stage->groups)
                if (const s_BuildGroup* group = groupRef.get())
                    for (const auto& button : group->buttons)
                        if (auto* b = button.get()) b->DoPreviewUpdate(false);
}

bool s_BuildingScreen::IsShown() const
{
    const auto* shown = obj.get();
    return shown && shown->activeInHierarchy();
}

bool s_BuildingScreen::IsIdle() const
{
    // Weighing a purchase doesn't set busy, so the open panel is tested apart.
    const s_Panel* weighing = preBuildPanel ? preBuildPanel->panel.get() : nullptr;
    return IsShown() && !busy && !(weighing && weighing->IsOpen());
}

std::vector<s_BuildButton*> s_BuildingScreen::ShownButtons() const
{
    std::vector<s_BuildButton*> shown;
    if (locationCompleted || currentStage < 0 || Index(currentStage) >= stages.size()) return shown;
    const s_BuildStage* stage = stages[Index(currentStage)].get();
    if (!stage) return shown;
    for (const auto& groupRef : stage->groups) {
        const s_BuildGroup* group = groupRef.get();
        const auto actual = group ? Index(group->GetActualIndex()) : 0;
        // A bought-out or missing group still adds a null, which keeps positions equal to group
        // indexes; callers must test each entry.
        shown.push_back(group && actual < group->buttons.size() ? group->buttons[actual].get() : nullptr);
    }
    return shown;
}

// Places the panels at their starting points before the screen is switched on and IOpen started,
// because IOpen takes those places as the start of its slide. Done later, the panels would appear
// at their old places or slide from them.
void s_BuildingScreen::Show()
{
    if (auto* game = s_Game::instance.get()) game->gameObject().SetActive(false);
    gameObject().SetActive(true);
    UpdateManaCaption();
    if (auto* tr = Tr(buildPanelObj)) tr->SetLocalPosition(buildPanelRest - platform::Vector3{0, kBuildPanelDrop, 0});
    if (auto* tr = Tr(manaPanelObj)) tr->SetLocalPosition({manaPanelRest.x, kManaPanelStartY, manaPanelRest.z});
    if (auto* tr = Tr(arrowsPanelObj)) tr->SetLocalPosition(arrowsPanelRest - platform::Vector3{0, kBuildPanelDrop, 0});
    if (auto* background = backgroundObj.get()) background->SetActive(true);
    if (auto* shown = obj.get()) shown->SetActive(true);
    UpdateNextCaption();
    s_Location::FadeOut();
    // Set before the routine starts, so no click gets in ahead of the slide; IOpen clears it at
    // the end.
    busy = true;
    StartRoutine(IOpen());
}

platform::Routine s_BuildingScreen::IOpen()
{
    claim.Take();
    UpdateBuildProgress();
    // Read after UpdateBuildProgress, which settles locationCompleted. A completed location has
    // nothing to buy, so its build panel stays away while the other two still come. The value is
    // kept for the whole slide.
    const bool buildPanelComes = !locationCompleted;
    if (auto* panel = buildPanelObj.get()) panel->SetActive(buildPanelComes);
    platform::Transform* build = Tr(buildPanelObj);
    platform::Transform* mana = Tr(manaPanelObj);
    platform::Transform* arrows = Tr(arrowsPanelObj);
    // The zero fallback is never used for a move, as Ease skips a missing transform.
    const platform::Vector3 buildFrom = build ? build->localPosition() : platform::Vector3{};
    const platform::Vector3 manaFrom = mana ? mana->localPosition() : platform::Vector3{};
    const platform::Vector3 arrowsFrom = arrows ? arrows->localPosition() : platform::Vector3{};
    const platform::Vector3 up{0, 0.25f, 0};
    const platform::Vector3 down{0, 0.2f, 0};
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // Capped at 1, so a long last frame still ends the slide exactly at the rests.
        t = std::min(1.0f, t + platform::Time::deltaTime());
        // The transform is looked up again each frame, since the object may have gone while the
        // routine was suspended. The control point lies 0.25 above the rest, beyond it as seen
        // from the start below.
        if (buildPanelComes) Ease(Tr(buildPanelObj), buildFrom, buildPanelRest + up, buildPanelRest, t);
        Ease(Tr(arrowsPanelObj), arrowsFrom, arrowsPanelRest + up, arrowsPanelRest, t);
        Ease(Tr(manaPanelObj), manaFrom, manaPanelRest - down, manaPanelRest, t);
    }
    // The claim and busy are given up before the tutorial is asked, so that it finds a screen that
    // takes input.
    claim.Release();
    busy = false;
    s_Tutorial::CheckForTutorialAction(TTutorialAction::Click, this);
    s_Game::buildingMode = false;
    s_Tutorial::CheckForTutorial();
}

void s_BuildingScreen::LendToTutorial()
{
    // The hooks are shared and may outlive this screen, so the functions capture nothing and look
    // the instance up on each call, answering with false, nothing or null when there is none.
    auto& hooks = s_Tutorial::hooks;
    hooks.buildingDue = [] {
        const s_BuildingScreen* screen = instance.get();
        // Due only in the first location, reached from a level and not from the map, with nothing
        // built there yet.
        return screen && screen->location == 0 && !screen->buildingMode && screen->IsShown() &&
               s_Player::ThisBuildingUpgradesWereMade(0) == 0;
    };
    hooks.building.find = [](TTutorialTarget iTarget) -> std::optional<TTutorialThing> {
        const s_BuildingScreen* screen = instance.get();
        if (!screen || iTarget != TTutorialTarget::BuildButton) return std::nullopt;
        // The first button in group order that is really visible is the target; bought-out groups
        // come as null and are passed over.
        for (s_BuildButton* build : screen->ShownButtons()) {
            s_Button* button = build ? build->button.get() : nullptr;
            if (!button || !button->gameObject().activeInHierarchy()) continue;
            TTutorialThing thing;
            thing.object = button;
            thing.at = button->transform().position();
            return thing;
        }
        return std::nullopt;
    };
    hooks.building.owner = [](TTutorialName iName) -> platform::GameObject* {
        s_BuildingScreen* screen = instance.get();
        return screen && iName == TTutorialName::Building ? &screen->gameObject() : nullptr;
    };
}

// Starts the slide out and returns at once. It leaves busy set afterwards, so iCallback has to end
// in Show or clear the flag itself; otherwise the screen would ignore input for good.
void s_BuildingScreen::IClose(std::function<void()> iCallback)
{
    busy = true;
    StartRoutine(IMove(std::move(iCallback)));
}

platform::Routine s_BuildingScreen::IMove(std::function<void()> iCallback)
{
    claim.Take();
    platform::Transform* build = Tr(buildPanelObj);
    platform::Transform* mana = Tr(manaPanelObj);
    // Starts from where the panels are now, not from their rests, so they don't jump. The ends are
    // taken relative to that: the build panel goes 3 down, the mana panel 1.1 up.
    const platform::Vector3 buildFrom = build ? build->localPosition() : buildPanelRest;
    const platform::Vector3 manaFrom = mana ? mana->localPosition() : manaPanelRest;
    const platform::Vector3 buildTo = buildFrom - platform::Vector3{0, kBuildPanelDrop, 0};
    const platform::Vector3 manaTo = manaFrom + platform::Vector3{0, kManaPanelLift, 0};
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        t = std::min(1.0f, t + platform::Time::deltaTime());
        Ease(Tr(buildPanelObj), buildFrom, buildFrom + platform::Vector3{0, 0.5f, 0}, buildTo, t);
        Ease(Tr(arrowsPanelObj), buildFrom, buildFrom + platform::Vector3{0, 0.5f, 0}, buildTo, t);
        Ease(Tr(manaPanelObj), manaFrom, manaFrom - platform::Vector3{0, 0.2f, 0}, manaTo, t);
    }
    // The panels are hidden and the claim released before the callback, which may start a
    // building's reveal or the next level.
    if (auto* shown = obj.get()) shown->SetActive(false);
    claim.Release();
    if (iCallback) iCallback();
}

void s_BuildingScreen::BuildClick(s_BuildButton& iButton)
{
    const s_Button* pressed = iButton.button.get();
    // A purchase or slide under way blocks the click, as does a disabled button.
    if (!pressed || pressed->Disabled() || busy) return;
    // Earlier ghosts go first, so that picking a second button leaves only its own preview on.
    TurnOffAllPreviews();
    if (auto* weighing = preBuildPanel.get()) weighing->Open(iButton);
    iButton.DoPreviewUpdate(true);
}

void s_BuildingScreen::DoBuild(s_BuildButton& iButton)
{
    s_Building* target = iButton.Target();
    TDifficultyData* data = s_Player::CurrentData();
    // All conditions are tested before anything changes, so a refused purchase leaves buttons and
    // mana as they were. A price equal to the mana is accepted: 30 for 30 leaves 0.
    if (!target || target->Completed() || iButton.completed || !data || data->mana < iButton.price) return;
    // Taken before the button is marked, for comparison afterwards. If stage 1 was open, this is
    // 0; when the purchase finishes that stage it becomes 1 and the check is on, otherwise it
    // stays 0.
    const int before = GetLastCompletedStage();
    iButton.completed = true;
    // Only the purchase that finishes a stage plays its effect and dialogue.
    doStageAnimCheck = GetLastCompletedStage() != before;
    data->mana -= iButton.price;
    UpdateManaCaption();
    // The slide and the reveal take many frames, so the callbacks hold Refs and test them in place
    // of raw pointers.
    platform::Ref<s_BuildingScreen> self(this);
    platform::Ref<s_Building> raised(target);
    IClose([self, raised] {
        auto finished = [self] {
            if (self) self->BuildFinish();
        };
        // If the building has gone meanwhile, finishing still runs, so the purchase is stored and
        // the screen comes back.
        if (auto* building = raised.get()) building->Build(finished);
        else
            finished();
    });
}

// Saves first, then picks one way on: the stage effect, else the dialogue, else straight back to
// the screen. When the effect or the dialogue starts, its callback takes over and this method must
// return, or the screen would be shown twice.
void s_BuildingScreen::BuildFinish()
{
    SaveAllBuildings();
    bool completed = false;
    // With the check on, the last completed stage is the one this purchase has just finished.
    const int stage = CheckForBuildingComplete(completed);
    // Read and cleared together, so the flag serves a single purchase.
    const bool stageDone = std::exchange(doStageAnimCheck, false);
    if (stageDone && stage >= 0 && Index(stage) < stages.size())
        if (s_BuildStage* finished = stages[Index(stage)].get()) {
            platform::Ref<s_BuildingScreen> self(this);
            if (finished->CheckForStageCompleteEffect([self, stage, completed] {
                    if (self) self->StageEffectEnded(stage, completed);
                }))
                return;
            if (finished->CheckForDialog(completed, [self, completed] {
                    if (self) self->StageDialogEnded(completed);
                }))
                return;
        }
    // Reached when no stage was finished, or when the finished one has neither effect nor
    // dialogue.
    if (completed) CompleteLocation();
    ShowAgain();
}

// iStage needs no range test here, as BuildFinish checked it before handing it on.
void s_BuildingScreen::StageEffectEnded(int iStage, bool iCompletedLocation)
{
    s_Awards::CheckForNewAwards();
    platform::Ref<s_BuildingScreen> self(this);
    if (s_BuildStage* stage = stages[Index(iStage)].get())
        if (stage->CheckForDialog(iCompletedLocation, [self, iCompletedLocation] {
                if (self) self->StageDialogEnded(iCompletedLocation);
            }))
            return;
    // No dialogue opened, so its callback won't run and the next step is called directly.
    StageDialogEnded(iCompletedLocation);
}

void s_BuildingScreen::StageDialogEnded(bool iCompletedLocation)
{
    // The flag must be in the profile before the screen returns, as IOpen reads it through
    // UpdateActualStage.
    if (iCompletedLocation) CompleteLocation();
    ShowAgain();
}

// Changes only the profile; the member locationCompleted follows at the next UpdateActualStage.
// Repeating the call does no harm, which matters since both UpdateActualStage and CompleteLocation
// make it.
void s_BuildingScreen::CompleteLocationFlag() const
{
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) return;
    auto& done = data->locationsCompleted;
    if (!done) done.emplace();
    if (std::ssize(*done) < s_Player::locationsCount) done->resize(Index(s_Player::locationsCount));
    (*done)[Index(location)] = true;
}

void s_BuildingScreen::CompleteLocation()
{
    s_Message::Show(TMessageName::LocationComplete);
    // The message gets no callback from here; Update watches this flag and the open message's name
    // to notice that it has closed.
    locationMessageOpen = true;
    CompleteLocationFlag();
}

void s_BuildingScreen::LocationCompleteClosed()
{
    const TDifficultyData* data = s_Player::CurrentData();
    const auto& done = s_Player::saveData.completedDifficulties;
    const int difficulty = s_Player::saveData.difficulty;
    // The index is tested against the stored list first, so a missing or short list counts as not
    // done.
    const bool campaignDone = done && difficulty >= 0 && Index(difficulty) < done->size() && (*done)[Index(difficulty)];
    // Finishing a location isn't enough: the whole difficulty must be done and its exit to the
    // credits not yet made.
    if (campaignDone && locationCompleted && data && !data->exitToCreditsWasMade) {
        s_Player::exitToCredits = true;
        GoToScreen("MainMenu", s_Const::fadeSlow);
    }
    s_Awards::CheckForNewAwards();
}

void s_BuildingScreen::ShowAgain()
{
    Show();
    s_Awards::CheckForNewAwards();
    // Show fills the caption before it starts IOpen, where locationCompleted may change, hence the
    // second call.
    UpdateNextCaption();
}

void s_BuildingScreen::GoToScreen(const std::string& iName, float iSpeed)
{
    platform::Runtime& runtime = platform::Runtime::Current();
    // Until the map and the menu exist the player waits on their stand-in, which leads back to play.
    if (!runtime.HasScene(iName)) {
        s_Placeholder::Show(runtime, iName == "MainMenu" ? TContinueTo::Menu : TContinueTo::Map);
        return;
    }
    s_Fade::ChangeScene(iName, iSpeed, true);
}

void s_BuildingScreen::MapButtonClick()
{
    GoToScreen("Map", s_Const::fadeSlow);
}

void s_BuildingScreen::PlayButtonClick()
{
    const s_Level* level = s_Level::instance.get();
    const s_Game* game = s_Game::instance.get();
    // Play goes straight on only after a level, and only within this location. Levels count from
    // 0: if a location held 20, location 1 would have 20 to 39, so level 38 may lead on while 39
    // goes to the map.
    const bool nextLevel = level && game && !buildingMode &&
                           level->level < kLevelsPerLocation * location + kLevelsPerLocation - 1 &&
                           game->thisIsLastOrPreviousLevel;
    if (!nextLevel) {
        GoToScreen("Map", s_Const::fadeMiddle);
        return;
    }
    platform::Ref<s_BuildingScreen> self(this);
    IClose([self] {
        if (!self) return;
        if (auto* background = self->backgroundObj.get()) background->SetActive(false);
        // This way doesn't lead back to Show, so busy, left set by IClose, is cleared by hand.
        self->busy = false;
        s_Game::NextLevel();
    });
}

void s_BuildingScreen::LeftButtonClick()
{
    if (location <= 0) return;
    // Set before the change of scene, because the next screen's Start reads it to open at once for
    // building.
    s_Game::buildingMode = true;
    GoToScreen(LocationScreenName(location - 1), s_Const::fadeMiddle);
}

void s_BuildingScreen::RightButtonClick()
{
    // The last opened location is the limit, so the arrow can't lead into one that is still
    // locked.
    if (location >= s_Player::GetLastOpenedLocation(s_Player::saveData.difficulty)) return;
    s_Game::buildingMode = true;
    GoToScreen(LocationScreenName(location + 1), s_Const::fadeMiddle);
}

void s_BuildingScreen::Update()
{
    // Stands before the input test on purpose: the message opens as the screen slides in again,
    // and its closing has to be noticed even while busy is set.
    if (locationMessageOpen && s_Message::OpenName() != TMessageName::LocationComplete) {
        locationMessageOpen = false;
        LocationCompleteClosed();
    }
    // From here on it is input only, dropped while the screen is hidden, moving or blocked by
    // another claim.
    if (!IsShown() || busy || !updateInput || InputClaim::BlockedFor(gameObject())) return;
    // Any primary press counts as the tutorial's click, wherever the pointer is.
    if (platform::Input::GetMouseButtonDown(platform::MouseButton::Primary))
        s_Tutorial::CheckForTutorialAction(TTutorialAction::Click, this);
    s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject());
    if (platform::Input::cancelDown()) {
        MapButtonClick();
        // The screen is being left, so the keys of this frame go no further.
        return;
    }
    // The keyboard walks the build buttons of the stage, then the way on.
    std::vector<s_Focusable*> widgets;
    // ShownButtons is empty for a completed location, which leaves only the four buttons below to
    // walk.
    for (s_BuildButton* build : ShownButtons())
        if (build) widgets.push_back(build->button.get());
    for (const auto* button : {&leftButton, &buttonMap, &buttonContinue, &rightButton})
        widgets.push_back(button->get());
    focus.HandleKeys(widgets);
}
