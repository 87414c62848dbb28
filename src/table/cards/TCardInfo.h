#pragma once

#include <cstdint>

// The special role of a card. Stored as its number.
enum class TCardKind : std::int32_t {
    Default = 0,
    Wild = 1,
    Axe = 2,
    Key = 3,
    Torch = 4,
    Fire = 5,
    BurningTorch = 6,
    Hummer = 7,
    Water = 8,
    Scythe = 9,
    Scissors = 10,
    Lamp = 11,
};

// Where a card is and which side it shows.
enum class TCardStatus : std::int32_t {
    Closed = 0,
    Opened = 1,
    DeckClosed = 2,
    DeckOpened = 3,
    WildInDeck = 4,
};

// Armour plates by suit: spades, clubs, diamonds, hearts.
struct TArmor {
    bool spades = false;
    bool clubs = false;
    bool diamonds = false;
    bool hearts = false;

    bool operator==(const TArmor&) const = default;
};

// A card's value and the obstacles on it.
struct TCardInfo {
    std::int32_t suit = 0;
    std::int32_t number = 0;
    TCardKind kind = TCardKind::Default;
    bool freezed = false;
    std::int32_t blocked = 0;
    std::int32_t tied = 0;
    std::int32_t locked = 0;
    std::int32_t wall = 0;
    TArmor armor;
    bool wrapped = false;
    bool burned = false;
    std::int32_t rooted = 0;
    std::int32_t misted = 0;

    TCardInfo() = default;
    TCardInfo(std::int32_t iSuit, std::int32_t iNumber, TCardKind iKind, bool iFreezed, std::int32_t iBlocked,
              std::int32_t iTied, std::int32_t iLocked, std::int32_t iWall, TArmor iArmor, bool iWrapped, bool iBurned,
              std::int32_t iRooted, std::int32_t iMisted)
        : suit(iSuit), number(iNumber), kind(iKind), freezed(iFreezed), blocked(iBlocked), tied(iTied), locked(iLocked),
          wall(iWall), armor(iArmor), wrapped(iWrapped), burned(iBurned), rooted(iRooted), misted(iMisted)
    {
    }

    bool operator==(const TCardInfo&) const = default;
};
