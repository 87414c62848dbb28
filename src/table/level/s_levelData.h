/*
 * Plain value records for one level, handed to s_Level::LoadFromData, which builds the table from
 * them. s_levelData is the root: it holds the cards as a list of groups, next to the spider, roots
 * and mists of the level as a whole. The records own their contents by value, so a copy is
 * independent of its source. Card links are kept as numbers, not pointers, and only mean something
 * against the lists of the same level.
 */
#pragma once

#include "platform/math/Vector.h"
#include "table/cards/TCardInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

// The records of a level file. Arrays that a file may leave out are optional: nullopt is the
// null reference of the stream.

struct SavedVector {
    float x = 0;
    float y = 0;
    float z = 0;

    void Assign(platform::Vector3 v)
    {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    platform::Vector3 vector() const { return {x, y, z}; }
    void vector(platform::Vector3 v) { Assign(v); }

    // Floats are compared exactly, so a position recomputed with rounding may no longer equal the
    // saved one.
    bool operator==(const SavedVector&) const = default;
};

struct TSavedWeb {
    // The underscore is needed because template is a reserved word in C++.
    std::int32_t template_ = 0; // "template" in the file
    SavedVector position;
    SavedVector rotation;
    SavedVector scale;

    bool operator==(const TSavedWeb&) const = default;
};

struct TSavedSpider {
    bool enabled = false;
    SavedVector position;
    std::optional<std::vector<TSavedWeb>> webs;

    // A null list and an empty one are unequal: webs as nullopt differs from webs holding an empty
    // vector, although neither has a web.
    bool operator==(const TSavedSpider&) const = default;
};

struct TSavedRoot {
    std::int32_t template_ = 0; // "template" in the file
    std::int32_t health = 0;
    SavedVector position;
    SavedVector rotation;
    SavedVector scale;
    std::int32_t sortingOrder = 0;

    bool operator==(const TSavedRoot&) const = default;
};

struct TSavedRoots {
    bool enabled = false;
    std::optional<std::vector<TSavedRoot>> roots;
    SavedVector box2d_offset;
    SavedVector box2d_size;

    bool operator==(const TSavedRoots&) const = default;
};

struct TSavedMistCloud {
    std::int32_t template_ = 0; // "template" in the file
    std::int32_t health = 0;
    SavedVector position;
    SavedVector rotation;
    SavedVector scale;
    std::int32_t sortingOrder = 0;

    bool operator==(const TSavedMistCloud&) const = default;
};

struct TSavedMistLinkCard {
    std::int32_t group = 0;
    std::int32_t index = 0;

    // Has to be spelled out, since the two-argument constructor suppresses the implicit one, and
    // resizing a vector of links needs it.
    TSavedMistLinkCard() = default;
    TSavedMistLinkCard(std::int32_t iGroup, std::int32_t iIndex) : group(iGroup), index(iIndex) {}

    bool operator==(const TSavedMistLinkCard&) const = default;
};

struct TSavedMist {
    std::optional<std::vector<TSavedMistCloud>> clouds;
    std::optional<std::vector<TSavedMistLinkCard>> linkCards;
    SavedVector box2d_offset;
    SavedVector box2d_size;

    bool operator==(const TSavedMist&) const = default;
};

struct TSavedMists {
    bool enabled = false;
    std::optional<std::vector<TSavedMist>> mists;

    bool operator==(const TSavedMists&) const = default;
};

// One table card. Note the member order differs from TCardInfo.
struct s_cardData {
    std::int32_t z = 0;
    std::int32_t money = 0;
    std::int32_t mana = 0;
    TCardKind kind = TCardKind::Default;
    bool freezed = false;
    std::int32_t blocked = 0;
    std::int32_t tied = 0;
    std::int32_t locked = 0;
    std::int32_t wall = 0;
    TArmor armor;
    bool wrapped = false;
    std::int32_t rooted = 0;
    std::int32_t misted = 0;
    bool burned = false;
    TCardStatus status = TCardStatus::Closed;
    bool forceRotated = false;
    SavedVector position;
    SavedVector rotation;
    SavedVector scale;
    std::optional<std::vector<std::int32_t>> blockLinksIndexes;
    bool fixedCard = false;
    std::int32_t number = 0;
    std::int32_t suit = 0;

    bool operator==(const s_cardData&) const = default;
};

// The root of a level file.
struct s_levelData {
    std::int32_t cardsCount = 52;
    std::optional<std::vector<std::int32_t>> music;
    // Null can occur at two depths, the whole list and a single group, so both need a check before
    // a card is reached. With {nullopt, {a, b}} there are two groups, and b is entry 1 of group 1.
    std::optional<std::vector<std::optional<std::vector<s_cardData>>>> cards;
    TSavedSpider spider;
    TSavedRoots roots;
    TSavedMists mists;
    std::int32_t testLevel = 0;
    std::optional<std::vector<TCardInfo>> deckFixedCards;

    bool operator==(const s_levelData&) const = default;
};
