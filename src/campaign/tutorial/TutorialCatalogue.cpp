/*
 * Holds the script of each tutorial as constant data: a list of steps, the texts that go with it
 * and the level it belongs to. Small builders name the usual kinds of step: Say for a bubble that
 * leads straight to the next, and a pair of Then and Wait where the player's action sets off
 * something that must finish first. The lists are gathered in one table indexed by TTutorialName,
 * and the functions at the end look things up in it. Nothing here changes at run time, so the step
 * lists handed out stay valid.
 */
#include "campaign/tutorial/TutorialCatalogue.h"

#include "ui/text/s_TextData.h"

#include <array>

namespace {

using A = TTutorialAction;
using T = TTutorialTarget;

// A bubble that waits for its action and then shows the next one.
constexpr TTutorialStep Say(A iAction, T iTarget = T::None)
{
    // The two fields left out keep their default of false, so these steps do not let any button
    // move the tutorial on.
    return {iAction, iTarget, true};
}
// A step whose action starts something the next (unseen) step waits for.
constexpr TTutorialStep Then(A iAction, T iTarget = T::None)
{
    // doContinue is false, so the step after this one becomes current without being shown. That
    // step should be a Wait, or its bubble would stay unseen.
    return {iAction, iTarget, false};
}
// The unseen step after a Then: its event shows the next bubble.
constexpr TTutorialStep Wait(A iAction)
{
    return {iAction, T::None, true};
}

constexpr std::array kMap{Say(A::Click), Say(A::MapClick, T::MapFirstLevel)};
// The same target twice means two different cards, since the screen looks for a playable card anew
// when each step becomes current.
constexpr std::array kLevel0{Say(A::CardClick, T::PlayableCard), Say(A::CardClick, T::PlayableCard),
                             Say(A::DeckClick, T::Deck), Say(A::Click)};
constexpr std::array kBuilding{Say(A::Click), Say(A::ButtonClick, T::BuildButton)};
// Steps 0, 4, 5 and 7 are the shop button, the chain lightning's buy button, the shop's close
// button and the clubs bonus.
constexpr std::array kLevel1{Then(A::ButtonClick, T::ShopButton),
                             Wait(A::WaitForShopOpen),
                             Say(A::Click),
                             Say(A::Click),
                             Say(A::ButtonClick, T::ChainLightningBuyButton),
                             Then(A::ButtonClick, T::ShopCloseButton),
                             Wait(A::WaitForShopClose),
                             Then(A::ButtonClick, T::ClubsBonusButton),
                             Wait(A::WaitForChainLightningAttack),
                             Say(A::Click)};
// Steps 11 and 13 are the shop button and the shop's switch to its page of cards.
constexpr std::array kLevel2{Say(A::Click, T::WildCard),
                             Then(A::WildCardClick, T::WildCard),
                             Wait(A::WaitForWildCardOpened),
                             Then(A::CardClick, T::PlayableCard),
                             Wait(A::WaitForMatchCard),
                             Say(A::Click),
                             Say(A::CardClick, T::PlayableCard),
                             Say(A::CardClick, T::PlayableCard),
                             Then(A::DeckClick, T::Deck),
                             Wait(A::WaitForTurnDeckCard),
                             Say(A::Click),
                             Then(A::ButtonClick, T::ShopButton),
                             Wait(A::WaitForShopOpen),
                             Then(A::ButtonClick, T::ShopCardsPageButton),
                             Wait(A::WaitForWildShopOpen),
                             Say(A::Click)};
// Clicking the joker only starts its opening, so the bubble for the card to play waits until it is
// open.
constexpr std::array kLevel3{Say(A::Click, T::Joker), Then(A::WildCardClick, T::Joker), Wait(A::WaitForWildCardOpened),
                             Say(A::CardClick, T::PlayableCard)};
// A tool played like any card clears the obstacle itself (axe, scissors, hammer): where the
// obstacle lies, the tool played, a word after.
constexpr std::array kToolPlayed{Say(A::Click, T::ObstacleCard), Say(A::CardClick, T::ToolCard), Say(A::Click)};
// A tool taken in hand and put on the obstacle (water on fire).
constexpr std::array kToolAndObstacle{Say(A::Click, T::ObstacleCard), Say(A::CardClick, T::ToolCard),
                                      Say(A::CardClick, T::ObstacleCard), Say(A::Click)};
// Like kToolAndObstacle, but the last words are held back until the card has been unlocked.
constexpr std::array kLevel8{Say(A::Click, T::ObstacleCard), Say(A::CardClick, T::ToolCard),
                             Then(A::CardClick, T::ObstacleCard), Wait(A::WaitForCardUnlock), Say(A::Click)};
// No tool is used here: the first bubble points at the iced card and the second only speaks.
constexpr std::array kLevel11{Say(A::Click, T::FrozenCard), Say(A::Click)};
// The tool goes on a fire card before the spider is clicked, and the closing words wait until the
// spider has been matched.
constexpr std::array kLevel40{Say(A::Click, T::Spider),       Say(A::CardClick, T::ToolCard),
                              Say(A::CardClick, T::FireCard), Then(A::SpiderClick, T::Spider),
                              Wait(A::WaitForSpiderMatched),  Say(A::Click)};
// The click on the roots is a Say, so the last bubble follows at once; the mist in kLevel120 has
// to clear first.
constexpr std::array kLevel80{Say(A::Click, T::Roots), Say(A::CardClick, T::ToolCard), Say(A::RootsClick, T::Roots),
                              Say(A::Click)};
constexpr std::array kLevel81{Say(A::Click, T::Roots), Say(A::Click)};
constexpr std::array kLevel120{Say(A::Click, T::Mist), Say(A::CardClick, T::ToolCard), Then(A::MistClick, T::Mist),
                               Wait(A::WaitForUnMist), Say(A::Click)};
constexpr std::array kLevel122{Say(A::Click, T::Mist), Say(A::Click)};

// An entry owns neither its steps nor its texts; both point at data that lives as long as the
// program. Level -1 marks a tutorial that belongs to no level.
struct TEntry {
    std::string_view name;
    std::span<const TTutorialStep> steps;
    const std::vector<txt_Tutorial>* texts;
    int level;
};

using TD = s_TextData;
// The rows must stand in the order of TTutorialName, because the name's value is the index:
// Level_5 is 6, and row 6 holds level 5. A new tutorial goes into the same place in both, and
// kCount grows with them, since a row left empty would have a null texts pointer. Levels 5, 6 and
// 23 share one step list and differ in their texts.
const std::array<TEntry, TutorialCatalogue::kCount> kEntries{{
    {"Map", kMap, &TD::tut_map_0, -1},
    {"Level_0", kLevel0, &TD::tut_level_0, 0},
    {"Building", kBuilding, &TD::tut_building_0, -1},
    {"Level_1", kLevel1, &TD::tut_level_1, 1},
    {"Level_2", kLevel2, &TD::tut_level_2, 2},
    {"Level_3", kLevel3, &TD::tut_level_3, 3},
    {"Level_5", kToolPlayed, &TD::tut_level_5, 5},
    {"Level_6", kToolPlayed, &TD::tut_level_6, 6},
    {"Level_8", kLevel8, &TD::tut_level_8, 8},
    {"Level_11", kLevel11, &TD::tut_level_11, 11},
    {"Level_14", kToolAndObstacle, &TD::tut_level_14, 14},
    {"Level_23", kToolPlayed, &TD::tut_level_23, 23},
    {"Level_40", kLevel40, &TD::tut_level_40, 40},
    {"Level_80", kLevel80, &TD::tut_level_80, 80},
    {"Level_81", kLevel81, &TD::tut_level_81, 81},
    {"Level_120", kLevel120, &TD::tut_level_120, 120},
    {"Level_122", kLevel122, &TD::tut_level_122, 122},
}};

const TEntry& Entry(TTutorialName iName)
{
    // There is no range check, so the name must be one of the enumerators.
    return kEntries[static_cast<std::size_t>(iName)];
}

} // namespace

std::span<const TTutorialStep> TutorialCatalogue::Steps(TTutorialName iName)
{
    return Entry(iName).steps;
}

const std::vector<txt_Tutorial>& TutorialCatalogue::Texts(TTutorialName iName)
{
    // This refers to the text table itself, so a caller sees whatever the table holds when it
    // reads it.
    return *Entry(iName).texts;
}

std::string_view TutorialCatalogue::Name(TTutorialName iName)
{
    return Entry(iName).name;
}

std::optional<TTutorialName> TutorialCatalogue::OfLevel(int iLevel)
{
    // The test for level >= 0 keeps a request for -1 from finding the Map entry, whose level is
    // also -1. Level 14 is found in row 10, which the cast turns into Level_14; level 4 has no row
    // and gives nullopt.
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (kEntries[i].level >= 0 && kEntries[i].level == iLevel) return static_cast<TTutorialName>(i);
    return std::nullopt;
}
