/*
 * Keeps an ordered list of references to cards and brings each card's face and clickability into
 * line with whether it is blocked. Positions in the list shift as cards are removed, while a
 * card's indexInGroup is a field of its own, so the two lookups translate from one to the other.
 * References that have gone null are skipped.
 */
#include "table/groups/s_Group.h"

#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"

#include <algorithm>

void s_Group::AddCard(s_LevelCard* iLevCard)
{
    cards.emplace_back(iLevCard);
}

void s_Group::RemoveCard(s_LevelCard* iLevCard)
{
    // Erases the first match only; a card that is not in the list changes nothing.
    auto found = std::ranges::find(cards, iLevCard);
    if (found != cards.end()) cards.erase(found);
}

s_LevelCard* s_Group::GetCardByIndexInGroup(int value) const
{
    s_LevelCard* last = nullptr;
    // Runs to the end so that a later match replaces an earlier one: with indexInGroup values 3,
    // 5, 3, asking for 3 gives the third card.
    for (const auto& ref : cards)
        if (s_LevelCard* card = ref.get(); card && card->indexInGroup == value) last = card;
    return last;
}

int s_Group::GetIndexFromIndexInGroup(int iIndexInGroup) const
{
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (const s_LevelCard* card = cards[i].get(); card && card->indexInGroup == iIndexInGroup)
            return static_cast<int>(i);
    // The first card's position is 0 too, so this result alone does not show that a match was
    // found.
    return 0;
}

void s_Group::RecalculateClickableObjects(bool iInstant)
{
    // Copied: a flip that ends at once may recalculate the table and touch this list.
    const std::vector<platform::Ref<s_LevelCard>> walk = cards;
    for (const auto& ref : walk) {
        s_LevelCard* card = ref.get();
        if (!card) continue;
        if (card->isBlocked()) {
            card->SetClickable(false);
            // The instant path sets the face whatever the card is doing; the animated one leaves a
            // card that is already rotating alone, so two flips never start over each other here.
            if (iInstant) card->RotateInstant(TCardStatus::Closed, false);
            else if (card->isTurnedOver && !card->isRotating)
                StartRoutine(card->iBackRotate());
        } else {
            card->SetClickable(true);
            if (iInstant) card->RotateInstant(TCardStatus::Opened, false);
            // A card still flipping down is not yet Closed; the next pass turns it up.
            else if (card->status == TCardStatus::Closed && !card->isRotating)
                StartRoutine(card->iRotate(false));
        }
    }
}

platform::Template MakeGroupTemplate()
{
    return platform::Template("group", [](platform::GameObject& root) { root.AddComponent<s_Group>(); });
}
