#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "table/cards/TCardTemplate.h"

#include <vector>

// The card face sprites of the art folder.
TCardTemplate MakeCardSet();
// The card backs, by backKind.
std::vector<platform::SpritePtr> MakeBacks();
// A table card: status Closed, every part and overlay of the card.
platform::Template MakeLevelCardTemplate();
// A deck and wild-row card: the same card without the table obstacles, face down in the deck.
platform::Template MakeDeckCardTemplate();
