/*
 * Lists what can be done on the table right now and turns a chosen entry back into simulated
 * clicks. List takes the free cards from FreeCards, pairs tools with obstacles they clear, then
 * adds matching cards, row cards and the deck; the order of adding is the ranking. Clicks hold
 * indices and not pointers, so a choice fits only the table it was listed from and must be listed
 * anew after each action.
 */
#include "velmoria-tool/sim/Choice.h"

#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_Mists.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"

#include <algorithm>
#include <utility>

namespace tool {

namespace {

// The counters are tested with <= 0, so one that has dropped below zero counts as gone too. A
// single obstacle left is enough to bar the card.
bool FreeOfObstacles(const s_LevelCard& card)
{
    const TCardInfo& i = card.cardInfo;
    return i.blocked <= 0 && i.tied <= 0 && i.locked <= 0 && i.wall <= 0 && i.rooted <= 0 && i.misted <= 0 &&
           !i.wrapped && !i.burned && !card.isArmored();
}

Choice::Click OnCard(const s_LevelCard& card)
{
    return {Choice::Target::Card, card.groupIndex, card.indexInGroup};
}

// The first uncovered card with an obstacle the field names.
const s_LevelCard* Obstacle(const s_Level& level, bool (*has)(const TCardInfo&))
{
    // FreeOfObstacles is not asked here, since the card looked for has an obstacle by definition.
    // The test is a plain function pointer, so the lambdas passed in cannot capture anything.
    for (const s_Group* group : level.GetComponentsInChildren<s_Group>(true))
        for (const auto& card : group->cards)
            if (card && card->gameObject().activeSelf() && card->Clickable() && has(card->cardInfo)) return card.get();
    return nullptr;
}

} // namespace

// The pointers still belong to the groups, so take a new list after each action. Without a game or
// a level the list is empty and can be looped over unchecked.
std::vector<s_LevelCard*> Choice::FreeCards()
{
    std::vector<s_LevelCard*> cards;
    const s_Game* game = s_Game::instance.get();
    if (!game || !game->sLevel) return cards;
    for (const s_Group* group : game->sLevel->GetComponentsInChildren<s_Group>(true))
        for (const auto& card : group->cards)
            if (card && card->gameObject().activeSelf() && card->Clickable() && card->status == TCardStatus::Opened &&
                card->cardInfo.kind != TCardKind::Wild && FreeOfObstacles(*card))
                cards.push_back(card.get());
    return cards;
}

std::vector<Choice> Choice::List()
{
    std::vector<Choice> choices;
    const s_Game* game = s_Game::instance.get();
    // The level, the deck and the row are dereferenced below without another test, so this line
    // has to stay ahead of them.
    if (!game || !game->sLevel || !game->sDeck || !game->sWildCards || !game->updateInput) return choices;
    if (game->sResults && game->sResults->isOpen) return choices;
    const s_Level& level = *game->sLevel;
    const auto cards = FreeCards();
    // Searches the free cards only, so a tool that is itself covered or blocked by an obstacle is
    // not offered.
    const auto tool = [&](TCardKind kind) -> const s_LevelCard* {
        for (const s_LevelCard* card : cards)
            if (card->cardInfo.kind == kind) return card;
        return nullptr;
    };

    // A tool is never worse spent now than later: it only takes an obstacle away.
    if (const auto* hammer = tool(TCardKind::Hummer)) choices.push_back({{OnCard(*hammer)}});
    // From here on the tool is clicked first and its target second. A key without a lock in reach
    // is left out altogether.
    const auto* locked = Obstacle(level, [](const TCardInfo& i) { return i.locked > 0; });
    if (const auto* key = tool(TCardKind::Key); key && locked) choices.push_back({{OnCard(*key), OnCard(*locked)}});
    const auto* burned = Obstacle(level, [](const TCardInfo& i) { return i.burned; });
    if (const auto* water = tool(TCardKind::Water); water && burned)
        choices.push_back({{OnCard(*water), OnCard(*burned)}});
    if (const auto* scythe = tool(TCardKind::Scythe); scythe && s_Roots::instance)
        choices.push_back({{OnCard(*scythe), {Target::Roots, 0, 0}}});
    if (const auto* lamp = tool(TCardKind::Lamp); lamp && s_Mists::instance) {
        const auto& mists = s_Mists::instance->mists;
        // m stays the position in mists, the number ClickMist is given, so empty entries are
        // skipped but still counted.
        for (std::size_t m = 0; m < mists.size(); ++m)
            if (mists[m] && mists[m]->GetCloudsCount() > 0) {
                choices.push_back({{OnCard(*lamp), {Target::Mist, static_cast<int>(m), 0}}});
                break;
            }
    }
    const auto* torch = tool(TCardKind::Torch);
    const auto* fire = tool(TCardKind::Fire);
    const s_Spider* spider = s_Spider::instance.get();
    if (torch && fire && spider && spider->gameObject().activeSelf()) {
        // Whichever lies first on the table is picked first; either joins the other.
        if (fire->groupIndex < torch->groupIndex) std::swap(torch, fire);
        // After the swap the names no longer tell the kinds: with the fire in group 1 and the
        // torch in group 4, the fire is clicked first. Within one group the torch goes first.
        choices.push_back({{OnCard(*torch), OnCard(*fire), {Target::Spider, 0, 0}}});
    }

    const s_LevelCard* top = game->sDeck->GetTopCard();
    if (top)
        for (const s_LevelCard* card : cards) {
            // The kind is tested as well as the rank, so a tool card whose number happens to fit
            // is not listed as a plain match.
            const TCardKind kind = card->cardInfo.kind;
            if ((kind == TCardKind::Default || kind == TCardKind::Axe || kind == TCardKind::Scissors) &&
                s_Game::CompareCards(card, top))
                choices.push_back({{OnCard(*card)}});
        }

    // A row card only helps when some free card matches it; of equal numbers the first will do.
    std::vector<std::pair<int, int>> wilds; // matches, slot
    const auto& row = game->sWildCards->GetWildCards();
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (!row[k]) continue;
        // The second value of each pair is a slot, so the number is looked up through the row.
        // Numbers without a match are not remembered, but a repeat of one scores 0 again.
        const bool seen = std::any_of(wilds.begin(), wilds.end(), [&](const auto& w) {
            return row[static_cast<std::size_t>(w.second)]->cardInfo.number == row[k]->cardInfo.number;
        });
        int matches = 0;
        for (const s_LevelCard* card : cards)
            matches += s_Game::CompareCardsNum(card->cardInfo.number, row[k]->cardInfo.number);
        if (!seen && matches > 0) wilds.emplace_back(matches, static_cast<int>(k));
    }
    // The stable sort keeps equal counts in row order: counts 1, 3, 3 in slots 0, 1, 2 come out as
    // slots 1, 2, 0.
    std::stable_sort(wilds.begin(), wilds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [matches, slot] : wilds) choices.push_back({{{Target::Wild, slot, 0}}});

    if (game->sDeck->GetCardsLeft() > 0) choices.push_back({{{Target::Deck, 0, 0}}});
    return choices;
}

void Choice::Play(Simulation& sim) const
{
    for (const Click& click : clicks) {
        // For Wild and Mist the group field carries the row slot or the mist number; Deck, Spider
        // and Roots use neither field.
        switch (click.target) {
        case Target::Card: sim.ClickCard(click.group, click.index); break;
        case Target::Wild: sim.ClickWild(click.group); break;
        case Target::Deck: sim.ClickDeck(); break;
        case Target::Spider: sim.ClickSpider(); break;
        case Target::Roots: sim.ClickRoots(); break;
        case Target::Mist: sim.ClickMist(click.group); break;
        }
    }
    sim.WaitIdle();
}

} // namespace tool
