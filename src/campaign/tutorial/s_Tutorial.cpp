/*
 * Picks the tutorial that fits the moment, builds its steps as hidden objects and walks through
 * them one at a time while gating the player's input. CheckForTutorial asks Due for a name, Create
 * makes the root, and Open runs Initialize and then Enter, which settles on the first step whose
 * thing is present. After that, callers report actions to CheckForTutorialAction; the current step
 * judges them, and an accepted one leads through Continue to the next Enter or to Finish. The
 * static instance keeps it to one run at a time.
 */
#include "campaign/tutorial/s_Tutorial.h"

#include "campaign/tutorial/TutorialCatalogue.h"
#include "campaign/tutorial/s_TutorialObject.h"
#include "core/TUpgrade.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <string>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Tutorial::instance.Reset();
        s_Tutorial::hooks = {};
    });
    return true;
}();

// Above the table, its panel and the shop.
constexpr int kOrder = 6000;
// Level 1 hands out what the chain lightning costs.
constexpr int kLevel1Coins = 500;

// Reports that the table has come to rest after a move.
bool Settles(TTutorialAction iAction)
{
    switch (iAction) {
    case TTutorialAction::WaitForMatchCard:
    case TTutorialAction::WaitForTurnDeckCard:
    case TTutorialAction::WaitForWildCardOpened:
    case TTutorialAction::WaitForWildCardMatched:
    case TTutorialAction::WaitForCardUnlock:
    case TTutorialAction::WaitForSpiderMatched:
    case TTutorialAction::WaitForUnMist:
    case TTutorialAction::WaitForSplinterAnimFinished: return true;
    default: return false;
    }
}

// Strictly greater: with level 3 as the last opened on the current difficulty, level 2 counts as
// passed and level 3 does not.
bool Passed(int iLevel)
{
    return s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty) > iLevel;
}

// The tutorial of the level on the table, when the player still needs it.
std::optional<TTutorialName> OfLevel(int iLevel)
{
    if (Passed(iLevel)) return std::nullopt;
    // Two levels can be done with their lesson before they are passed: level 0 once this card is
    // on record as matched, level 1 once the chain lightning is owned.
    if (iLevel == 0 && s_Player::ThisCardWasMatched(0, 3, 2)) return std::nullopt;
    if (iLevel == 1 && s_Player::GetUpgradeLevel(TUpgrade::ChainLightningBonus) > 0) return std::nullopt;
    return TutorialCatalogue::OfLevel(iLevel);
}

// Tests in order of priority. A reported level settles the answer even when OfLevel gives none for
// it, so the map is considered only when there is no level.
std::optional<TTutorialName> Due()
{
    const auto& h = s_Tutorial::hooks;
    if (h.buildingDue && h.buildingDue()) return TTutorialName::Building;
    if (const auto level = h.level ? h.level() : std::nullopt) return OfLevel(*level);
    if (h.onMap && h.onMap() && s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty) == 0)
        return TTutorialName::Map;
    return std::nullopt;
}

// Builds one step, switched off until Enter opens it. The text hangs below the panel and scales
// with it; the arrow is the panel's sibling and keeps its size during the opening.
s_TutorialObject* MakeStep(platform::GameObject& iRoot, int iIndex, const TTutorialStep& iStep)
{
    using platform::GameObject;
    GameObject* object = GameObject::Create("step_" + std::to_string(iIndex), &iRoot.transform());
    auto* step = object->AddComponent<s_TutorialObject>();
    step->action = iStep.action;
    step->target = iStep.target;
    step->doContinue = iStep.doContinue;
    step->buttonClickAnyPlace = iStep.buttonClickAnyPlace;
    step->clickUpdateAnyButton = iStep.clickUpdateAnyButton;
    step->sAlpha = object->AddComponent<s_Alpha>();

    GameObject* arrow = GameObject::Create("arrow", &object->transform());
    step->arrow = arrow->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/tutorial_arrow"));
    step->arrow->SetSortingOrder(kOrder);

    GameObject* panel = GameObject::Create("panel", &object->transform());
    step->panelTr = &panel->transform();
    step->panelSprRend = panel->AddComponent<platform::SpriteRenderer>();
    step->panelSprRend->SetSortingOrder(kOrder + 1);
    GameObject* text = GameObject::Create("txt", &panel->transform());
    step->txt = text->AddComponent<platform::TextLabel>();
    step->txt->SetColor({0.2f, 0.13f, 0.07f, 1});
    step->txt->SetSortingOrder(kOrder + 2);
    step->SetTemplate(2);
    object->SetActive(false);
    return step;
}

} // namespace

s_Tutorial* s_Tutorial::CheckForTutorial()
{
    if (!s_Common::showTutorials || !s_Player::saveData.tutorial || instance.get()) return nullptr;
    const auto name = Due();
    return name ? Create(*name) : nullptr;
}

s_Tutorial* s_Tutorial::Create(TTutorialName iName)
{
    if (instance.get()) return nullptr;
    auto* root = platform::GameObject::Create("Tutorial_" + std::string(TutorialCatalogue::Name(iName)));
    auto* tutorial = root->AddComponent<s_Tutorial>();
    // Set before Open, because Initialize picks the steps, texts and owner by this name and the
    // default is Map.
    tutorial->tutorialName = iName;
    tutorial->Open();
    return tutorial;
}

void s_Tutorial::Initialize()
{
    if (initialized) return;
    initialized = true;
    instance = this;
    const auto steps = TutorialCatalogue::Steps(tutorialName);
    for (std::size_t i = 0; i < steps.size(); ++i)
        sTutObjs.emplace_back(MakeStep(gameObject(), static_cast<int>(i), steps[i]));
    count = static_cast<int>(sTutObjs.size());
    const auto& texts = TutorialCatalogue::Texts(tutorialName);
    // Texts not loaded (or short) leave the bubbles empty rather than mismatched.
    if (texts.size() >= sTutObjs.size())
        for (std::size_t i = 0; i < sTutObjs.size(); ++i) sTutObjs[i]->AssignText(texts[i]);
    // Tops the purse up to 500 and no further: 120 becomes 500, 800 stays.
    if (tutorialName == TTutorialName::Level_1)
        if (auto* data = s_Player::CurrentData(); data && data->money < kLevel1Coins) data->money = kLevel1Coins;
    platform::GameObject* owner = nullptr;
    for (const auto* screen : {&hooks.table, &hooks.map, &hooks.building})
        if (!owner && screen->owner) owner = screen->owner(tutorialName);
    if (owner && hooks.skipButton) {
        auto* skip = platform::GameObject::Create("skip", &gameObject().transform());
        skipButton = skip;
        // Holds a Ref rather than the bare pointer, so a click that arrives after the tutorial has
        // gone finds null and does nothing.
        hooks.skipButton(*skip, *owner, [tutorial = platform::Ref<s_Tutorial>(this)] {
            if (auto* running = tutorial.get()) running->skipButtonClick();
        });
    }
}

void s_Tutorial::Open()
{
    Initialize();
    if (count == 0) {
        Finish();
        return;
    }
    stage = 0;
    Enter(true);
}

// Closes the steps, then walks forward from stage until one finds its thing; running off the end
// finishes the tutorial. With iShow false the step found becomes current without a bubble, yet
// still judges actions.
void s_Tutorial::Enter(bool iShow)
{
    for (const auto& step : sTutObjs)
        if (auto* s = step.get()) s->Close();
    while (stage >= 0 && stage < count) {
        s_TutorialObject* step = sTutObjs[static_cast<std::size_t>(stage)].get();
        // A step without a target is always found, so a closing word needs its own test: as the
        // last step it breaks out to Finish when other steps have targets but none was reached.
        if (step && step->Find(hooks)) {
            // A table without what the tutorial teaches gets no last word about it either.
            if (step->target == TTutorialTarget::None && stage == count - 1 && !pointedAny && Points()) break;
            pointedAny = pointedAny || step->target != TTutorialTarget::None;
            enteredFrame = platform::Time::frameCount();
            if (iShow) step->Open();
            return;
        }
        // Nothing to point at: this step goes, and so does the unseen one that would wait for it.
        stage += step && !step->doContinue ? 2 : 1;
        // From stage 1, a missing step with doContinue false leads to stage 3, otherwise to 2. The
        // next step found is then shown even if the caller asked for a hidden one, so the player
        // is not held at a step with no bubble.
        iShow = true;
    }
    Finish();
}

bool s_Tutorial::Points() const
{
    return std::any_of(sTutObjs.begin(), sTutObjs.end(), [](const auto& step) {
        const s_TutorialObject* s = step.get();
        return s && s->target != TTutorialTarget::None;
    });
}

// Needs stage to lie within the row, which CheckForTutorialAction has tested before it calls this.
void s_Tutorial::Refresh()
{
    s_TutorialObject* step = sTutObjs[static_cast<std::size_t>(stage)].get();
    if (!step || step->Refresh(hooks)) return;
    // Read before Enter closes the steps: a step that was waiting unseen hands over to one that
    // starts unseen too.
    const bool shown = step->gameObject().activeSelf();
    stage += step->doContinue ? 1 : 2;
    if (stage >= count) Finish();
    else
        Enter(shown);
}

void s_Tutorial::Continue(bool iShowNew, bool iIncStage)
{
    if (iIncStage) ++stage;
    if (stage >= count) {
        Finish();
        return;
    }
    Enter(iShowNew);
}

void s_Tutorial::Finish()
{
    stage = -1;
    s_Common::isTutorialNow = false;
    if (instance.get() == this) instance.Reset();
    platform::Destroy(&gameObject());
}

void s_Tutorial::FinishRunning()
{
    if (auto* running = instance.get()) running->Finish();
    s_Common::isTutorialNow = false;
}

void s_Tutorial::skipButtonClick()
{
    s_Player::saveData.tutorial = false;
    Finish();
}

bool s_Tutorial::IsAnimating() const
{
    return std::any_of(sTutObjs.begin(), sTutObjs.end(), [](const auto& step) {
        const s_TutorialObject* s = step.get();
        return s && s->IsOpening();
    });
}

bool s_Tutorial::CheckForTutorialAction(TTutorialAction iAction, const platform::Object* iObject)
{
    s_Tutorial* running = instance.get();
    if (!running || running->stage < 0 || running->stage >= running->count) return true;
    const s_TutorialObject* step = running->sTutObjs[static_cast<std::size_t>(running->stage)].get();
    if (!step) return true;
    // The click is let through to the game but does not move the tutorial on, so one press cannot
    // bring up a bubble and dismiss it in the same frame.
    if (iAction == TTutorialAction::Click && running->enteredFrame == platform::Time::frameCount()) return true;
    const auto check = step->CheckAction(iAction, iObject, hooks);
    // The check is a copy, so it stays valid when Continue ends in Finish and destroys the steps.
    // Refresh is left out after an advance, as Enter has just looked for the new step's thing.
    if (check.advance) running->Continue(check.showNext, true);
    else if (Settles(iAction))
        running->Refresh();
    return check.allowed;
}
