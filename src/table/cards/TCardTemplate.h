#pragma once

#include "platform/render/Sprite.h"

#include <array>

// One sprite per suit (spades, clubs, diamonds, hearts).
struct TSuitsSprites {
    std::array<platform::SpritePtr, 4> suits;
};

// The sprites a card face is drawn from. Number arrays are indexed number - 2 (2..15),
// suit arrays by suit, picture arrays number - 11 (jack..joker).
struct TCardTemplate {
    platform::SpritePtr paperDefault;
    platform::SpritePtr paperWild_0;
    platform::SpritePtr paperWild_1;
    platform::SpritePtr paperSpecial_0;
    platform::SpritePtr paperSpecial_1;
    std::array<platform::SpritePtr, 14> numbersBlackTop;
    std::array<platform::SpritePtr, 14> numbersBlackBottom;
    std::array<platform::SpritePtr, 14> numbersRedTop;
    std::array<platform::SpritePtr, 14> numbersRedBottom;
    std::array<platform::SpritePtr, 4> suitsTop;
    // Already drawn upside down.
    std::array<platform::SpritePtr, 4> suitsBottom;
    std::array<TSuitsSprites, 5> icons;
    std::array<TSuitsSprites, 5> wildIcons;
    platform::SpritePtr axeIcon;
    platform::SpritePtr keyIcon;
    platform::SpritePtr torchIcon;
    platform::SpritePtr fireIcon;
    platform::SpritePtr hummerIcon;
    platform::SpritePtr waterIcon;
    platform::SpritePtr scytheIcon;
    platform::SpritePtr scissorsIcon;
    platform::SpritePtr lampIcon;
};
