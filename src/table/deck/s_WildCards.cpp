/*
 * Lays wild cards out in a fan beside the deck and keeps the profile's list of their numbers in
 * step with the row. CreateCard builds a card for a number the profile already holds, so it leaves
 * the profile alone, while AddToDeck and RemoveCard change both lists. After a removal the later
 * cards keep their old slots until GroupCardsLeft sends them to their new ones.
 * SaveWildCardsToData rewrites the profile's list from the row.
 */
#include "table/deck/s_WildCards.h"

#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"

#include <algorithm>

namespace {
// Points into the live profile data, so a change through it is a change to the profile; null while
// there is no current data. Callers fetch it anew for each operation and do not keep it.
std::vector<std::int32_t>* ProfileRow()
{
    auto* data = s_Player::CurrentData();
    return data ? &data->wildCards : nullptr;
}
} // namespace

s_WildCards::s_WildCards()
    : positions{{{-0.53f, 0.83f, 0},
                 {0.43f, 0.906f, -0.01f},
                 {1.38f, 0.8f, -0.02f},
                 {2.3f, 0.55f, -0.03f},
                 {3.16f, 0.13f, -0.04f},
                 {-0.22f, -0.28f, -0.05f},
                 {0.62f, -0.18f, -0.06f},
                 {1.47f, -0.3f, -0.06f},
                 {2.3f, -0.6f, -0.06f}}},
      rotations{{{0, 0, 5},
                 {0, 0, -5},
                 {0, 0, -15},
                 {0, 0, -25},
                 {0, 0, -35},
                 {0, 0, 15},
                 {0, 0, 0},
                 {0, 0, -15},
                 {0, 0, -30}}}
{
}

void s_WildCards::CreateCard(TCardInfo iCardInfo, int iIndex)
{
    auto* templates = s_Templates::instance.get();
    VM_ASSERT(templates && templates->pDeckCard, "a row card needs the deck card template");
    if (!templates) return;
    auto& row = transform();
    auto* object = platform::Instantiate(templates->pDeckCard, row.position(), platform::Quaternion::identity(), &row);
    if (!object) return;
    object->SetName("wildCard");
    object->transform().SetLocalPosition(GetPositionFor(iIndex));
    const auto angles = GetRotationFor(iIndex);
    // Edge-on, so the arrival turns it to face the player.
    object->transform().SetEulerAngles({angles.x, 90, angles.z});
    auto* card = object->GetComponent<s_LevelCard>();
    if (!card) return;
    // Has to follow the local placement above, so that the slot's place is the one saved.
    card->SaveCardTrStartPosLocal();
    card->UpdateWildIndex(iIndex);
    card->AssignCardInfo(iCardInfo);
    card->RotateInstant(TCardStatus::WildInDeck, false);
    card->StartRoutine(card->IStartWildAnim(GetPositionFor(0), GetPositionFor(iIndex)));
    wildCards.emplace_back(card);
}

platform::Vector3 s_WildCards::GetPositionFor(int iIndex) const
{
    // A negative index falls back to slot 0. Past the table, slot 9 is slot 8 plus one step of
    // (0.83, -0.3, 0), which gives (3.13, -0.9, -0.06).
    if (iIndex < kSlots) return positions[static_cast<std::size_t>(std::max(iIndex, 0))];
    const auto step = positions[8] - positions[7];
    return positions[8] + step * static_cast<float>(iIndex - 8);
}

platform::Vector3 s_WildCards::GetRotationFor(int iIndex) const
{
    if (iIndex < kSlots) return rotations[static_cast<std::size_t>(std::max(iIndex, 0))];
    const auto step = rotations[8] - rotations[7];
    return rotations[8] + step * static_cast<float>(iIndex - 6);
}

// GetLastIndex is the number of cards, so this is the next free slot and not the last card's: with
// 3 cards it gives slot 3, the fourth place.
platform::Vector3 s_WildCards::GetLastPosition() const
{
    return transform().position() + GetPositionFor(GetLastIndex());
}

platform::Vector3 s_WildCards::GetLastRotation() const
{
    return transform().eulerAngles() + GetRotationFor(GetLastIndex());
}

void s_WildCards::AddToDeck(s_LevelCard* iCard)
{
    if (!iCard) return;
    if (auto* row = ProfileRow()) row->push_back(iCard->cardInfo.number);
    wildCards.emplace_back(iCard);
}

void s_WildCards::RemoveCard(s_LevelCard* iLevCard)
{
    if (!iLevCard) return;
    auto* row = ProfileRow();
    // Numbers can repeat in the row, so the profile entry is found by the card's place among the
    // row's children. The card must therefore still be a child of the row when this is called;
    // once it has another parent, only the list below loses it.
    if (row && iLevCard->transform().parent() == &transform()) {
        const auto place = static_cast<std::size_t>(iLevCard->transform().GetSiblingIndex());
        if (place < row->size()) row->erase(row->begin() + static_cast<std::ptrdiff_t>(place));
    }
    std::erase_if(wildCards, [iLevCard](const auto& ref) { return ref.get() == iLevCard; });
}

void s_WildCards::GroupCardsLeft()
{
    for (std::size_t i = 0; i < wildCards.size(); ++i) {
        auto* card = wildCards[i].get();
        if (!card) continue;
        const int slot = static_cast<int>(i);
        // The slot is the place in the list, so a reference that no longer resolves still takes up
        // a slot.
        card->UpdateWildIndex(slot);
        card->StartRoutine(card->IGroupWildAnim(GetPositionFor(slot), GetRotationFor(slot)));
    }
}

void s_WildCards::SaveWildCardsToData()
{
    auto* row = ProfileRow();
    if (!row) return;
    row->clear();
    for (const auto& ref : wildCards)
        if (auto* card = ref.get()) row->push_back(card->cardInfo.number);
}
