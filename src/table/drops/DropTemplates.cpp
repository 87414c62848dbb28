/*
 * Builds the recipes for the coin and the mana bottle, which differ only in component, name and
 * art.
 */
#include "table/drops/DropTemplates.h"

#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/drops/s_Coin.h"
#include "table/drops/s_Mana.h"

namespace {
// Piece needs a sortGroup member, as s_Drop has. The group sits on the root and the sprite on a
// child, so setting the group's order moves the whole piece between layers.
template <class Piece>
platform::Template PieceTemplate(const char* name, const char* art)
{
    // Only the pointer to art is captured, so the text must outlive the template; string literals
    // do.
    return {name, [art](platform::GameObject& root) {
                auto* piece = root.AddComponent<Piece>();
                piece->sortGroup = root.AddComponent<platform::SortingGroup>();
                platform::GameObject* body = platform::GameObject::Create("art", &root.transform());
                body->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(art));
            }};
}
} // namespace

platform::Template MakeCoinTemplate()
{
    return PieceTemplate<s_Coin>("pCoin", "fx/coin");
}

platform::Template MakeManaTemplate()
{
    return PieceTemplate<s_Mana>("pMana", "fx/mana_bottle");
}
