// s_LevelCard, continued: the coins and mana bottles a table card carries.
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/drops/s_Coin.h"
#include "table/drops/s_Mana.h"
#include "table/level/s_Level.h"

#include <string>

namespace {
// Coins leave a quarter of a second apart; the bottles start half a second after the first coin.
constexpr float kPieceInterval = 0.25f;
constexpr float kManaDelay = 0.5f;

// Makes a piece as a hidden child of the card, so it goes where the card goes until Collect shows
// it and gives it a new parent. Null when the template or its component is absent, and the callers
// then add nothing to their lists.
template <class Piece>
Piece* MakePiece(const platform::Template& from, s_LevelCard& card, platform::Quaternion turn, const char* name,
                 float delay)
{
    VM_ASSERT(from, std::string("the catalogue has no template for a ") + name);
    if (!from) return nullptr;
    platform::GameObject* object = platform::Instantiate(from, card.transform().position(), turn, &card.transform());
    auto* piece = object ? object->GetComponent<Piece>() : nullptr;
    if (!piece) return nullptr;
    object->SetName(name);
    piece->delay = delay;
    // One below the card's own order: a card with z 5 has its pieces at 4.
    if (auto* layer = piece->sortGroup.get()) layer->SetSortingOrder(card.z - 1);
    object->SetActive(false);
    return piece;
}
} // namespace

void s_LevelCard::CreateResources()
{
    coins.clear();
    manaBottles.clear();
    const s_Level* level = Table::Level();
    const auto* templates = s_Templates::instance.get();
    // A card the profile records as matched gets no pieces, so its coins and mana are not paid
    // again. Without a level there is nothing to look up, and the pieces are made.
    if (templates && !(level && s_Player::ThisCardWasMatched(level->level, groupIndex, index))) {
        for (int i = 0; i < money; ++i)
            if (auto* coin = MakePiece<s_Coin>(templates->pCoin, *this, platform::Quaternion::identity(), "coin",
                                               kPieceInterval * static_cast<float>(i)))
                coins.emplace_back(coin);
        // Bottles take only the card's z angle, so a turn about x or y is not passed on; coins
        // start unturned.
        const platform::Quaternion turn = platform::Quaternion::Euler(0, 0, transform().eulerAngles().z);
        for (int i = 0; i < mana; ++i)
            if (auto* bottle = MakePiece<s_Mana>(templates->pMana, *this, turn, "mana",
                                                 kPieceInterval * static_cast<float>(i) + kManaDelay))
                manaBottles.emplace_back(bottle);
    }
    UpdateBackFx();
}

// Collect counts each piece in flight before it returns, so a level-end check right after this
// call already sees them. Clearing the lists makes a second call send nothing, and comes before
// UpdateBackFx so that it runs with the card emptied.
void s_LevelCard::CollectResources()
{
    for (const auto& coin : coins)
        if (auto* piece = coin.get()) piece->Collect();
    coins.clear();
    for (const auto& bottle : manaBottles)
        if (auto* piece = bottle.get()) piece->Collect();
    manaBottles.clear();
    UpdateBackFx();
}
