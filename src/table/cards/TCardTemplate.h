#pragma once

#include "platform/render/Sprite.h"

#include <array>

// The colour a corner mark is drawn in: black and red as usual, green clubs and blue diamonds
// in the four-colour suits.
enum class TMarkColour { Black = 0, Red = 1, Green = 2, Blue = 3 };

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
    // The readability option's marks: the four-colour suits' green and blue numbers and their
    // suit marks (spades and hearts keep the usual ones), and the large corner numbers, by
    // TMarkColour, as tall as the corner column allows.
    std::array<platform::SpritePtr, 14> numbersGreenTop;
    std::array<platform::SpritePtr, 14> numbersGreenBottom;
    std::array<platform::SpritePtr, 14> numbersBlueTop;
    std::array<platform::SpritePtr, 14> numbersBlueBottom;
    std::array<std::array<platform::SpritePtr, 14>, 4> numbersLargeTop;
    std::array<std::array<platform::SpritePtr, 14>, 4> numbersLargeBottom;
    std::array<platform::SpritePtr, 4> suitsFourTop;
    std::array<platform::SpritePtr, 4> suitsFourBottom;
    // The aces' pictures in the four-colour suits.
    std::array<platform::SpritePtr, 4> acesFour;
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
