/*
 * Draws one slot of the row by building sprite names from the card's number; Show also switches
 * the slot on, while hiding it is left to the shop.
 */
#include "campaign/shop/s_shopCard.h"

#include "platform/scene/GameObject.h"

#include <string>

namespace {
constexpr int kJoker = 15;

void Set(const platform::Ref<platform::SpriteRenderer>& iRend, const std::string& iArt)
{
    if (auto* rend = iRend.get()) rend->SetSprite(platform::SpriteLibrary::Get(iArt));
}
} // namespace

void s_shopCard::Show(int iNumber)
{
    const bool joker = iNumber == kJoker;
    const std::string n = std::to_string(iNumber);
    Set(paper, joker ? "cards/paper_wild_1" : "cards/paper_wild_0");
    // The joker gets corners too: 15 asks for num_black_top_15.
    Set(cornerTop, "cards/num_black_top_" + n);
    Set(cornerBottom, "cards/num_black_bottom_" + n);
    if (auto* picture = icon.get()) picture->gameObject().SetActive(joker);
    gameObject().SetActive(true);
}
