/*
 * Turns the current step of the running tutorial into one JSON object. TutorialState first makes
 * sure that a tutorial exists and that its stage points at a real step, then fills the fields,
 * with ActionName and TargetName giving the enum values as text. It reads through const pointers,
 * and where there is no step to describe the result is null.
 */
#include "velmoria-tool/sim/TutorialState.h"

#include "campaign/tutorial/TutorialCatalogue.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "campaign/tutorial/s_TutorialObject.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <string>

namespace tool {

namespace {

// The value is the index: 0 gives "Click" and 2 gives "CardClick". The order must therefore follow
// TTutorialAction, and an action added in the middle there needs its name at the same place here.
// at() throws for a value outside the 24 names.
std::string ActionName(TTutorialAction iAction)
{
    static constexpr std::array kNames{"Click",
                                       "ButtonClick",
                                       "CardClick",
                                       "BuyUpgrade",
                                       "MapOpen",
                                       "MapClick",
                                       "DeckClick",
                                       "WaitForMatchCard",
                                       "WaitForTurnDeckCard",
                                       "WaitForManaCollect",
                                       "WaitForShopOpen",
                                       "WaitForShopClose",
                                       "WaitForChainLightningAttack",
                                       "WaitForWildCardMatched",
                                       "WaitForWildCardOpened",
                                       "WildCardClick",
                                       "WaitForCardUnlock",
                                       "WaitForSpiderMatched",
                                       "SpiderClick",
                                       "RootsClick",
                                       "WaitForSplinterAnimFinished",
                                       "MistClick",
                                       "WaitForUnMist",
                                       "WaitForWildShopOpen"};
    return kNames.at(static_cast<std::size_t>(iAction));
}

// Works by position like ActionName, with 19 names from "None" at 0 to "BuildButton" at 18; a
// target beyond the last throws std::out_of_range.
std::string TargetName(TTutorialTarget iTarget)
{
    static constexpr std::array kNames{"None",
                                       "PlayableCard",
                                       "ToolCard",
                                       "ObstacleCard",
                                       "FrozenCard",
                                       "FireCard",
                                       "Deck",
                                       "WildCard",
                                       "Joker",
                                       "Spider",
                                       "Roots",
                                       "Mist",
                                       "ShopButton",
                                       "ClubsBonusButton",
                                       "ChainLightningBuyButton",
                                       "ShopCloseButton",
                                       "ShopCardsPageButton",
                                       "MapFirstLevel",
                                       "BuildButton"};
    return kNames.at(static_cast<std::size_t>(iTarget));
}

} // namespace

Json TutorialState()
{
    const s_Tutorial* tutorial = s_Tutorial::instance.get();
    // The range test must come before sTutObjs is indexed: with 5 steps, stages 0 to 4 pass, while
    // -1 and 5 give null.
    if (!tutorial || tutorial->stage < 0 || tutorial->stage >= tutorial->Count()) return nullptr;
    const s_TutorialObject* step = tutorial->sTutObjs[static_cast<std::size_t>(tutorial->stage)].get();
    if (!step) return nullptr;
    // The group and index go out just for a card click; with another action the reader gets null
    // rather than numbers that do not apply.
    const bool expectsCard = step->action == TTutorialAction::CardClick;
    // `step` counts from 0, so the last of 5 steps reads 4 beside a `steps` of 5.
    return Json{
        {"name", std::string(TutorialCatalogue::Name(tutorial->tutorialName))},
        {"step", tutorial->stage},
        {"steps", tutorial->Count()},
        {"expects", ActionName(step->action)},
        {"shown", step->gameObject().activeSelf()},
        {"target", TargetName(step->target)},
        {"card", expectsCard ? Json{{"group", step->groupIndex}, {"index", step->indexInGroup}} : Json(nullptr)},
        {"wildNumber", step->action == TTutorialAction::WildCardClick ? Json(step->wildNumber) : Json(nullptr)}};
}

} // namespace tool
