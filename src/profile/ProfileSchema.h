/*
 * Ties each profile record to its stored form through compile-time specialisations of the
 * platform's Schema template. Each specialisation gives a stored class name and pairs stored
 * member names with pointers to the C++ members, so a C++ identifier can be renamed without
 * touching the text in the file. The records nest: SaveData holds the difficulties, a difficulty
 * holds matched groups per level, and those hold matched cards. Code that encodes or decodes a
 * record has to see its specialisation first, which is why the profile file code includes this
 * header.
 */
#pragma once

#include "platform/nrbf/Schema.h"
#include "profile/SaveData.h"

// How the profile records are stored: class names and members in file order.

template <>
struct platform::nrbf::Schema<TMatchedCards> {
    static constexpr std::string_view name = "TMatchedCards";
    // The three records that sit by value inside arrays are marked true; SaveData, the root, is
    // the exception.
    static constexpr bool valueType = true;
    static constexpr auto fields = std::tuple{Member("cards", &TMatchedCards::cards)};
};

template <>
struct platform::nrbf::Schema<TMatchedGroups> {
    static constexpr std::string_view name = "TMatchedGroups";
    static constexpr bool valueType = true;
    // Null can occur at two depths: groups itself may be absent, and so may the cards of a group
    // that is present.
    static constexpr auto fields = std::tuple{Member("groups", &TMatchedGroups::groups)};
};

template <>
struct platform::nrbf::Schema<TDifficultyData> {
    using D = TDifficultyData;
    static constexpr std::string_view name = "TDifficultyData";
    static constexpr bool valueType = true;
    // The sequence is part of the format, so moving an entry changes what is written. It follows
    // the declaration order in TDifficultyData, and a field added there is stored only once it has
    // an entry here. wildCards is the one entry made with ListMember; it is also the record's one
    // vector that is not optional, so it has no null state to keep.
    static constexpr auto fields = std::tuple{Member("money", &D::money),
                                              Member("mana", &D::mana),
                                              Member("levels", &D::levels),
                                              Member("completed", &D::completed),
                                              Member("matchedCards", &D::matchedCards),
                                              Member("buildings", &D::buildings),
                                              Member("bonuses", &D::bonuses),
                                              Member("upgrades", &D::upgrades),
                                              ListMember("wildCards", &D::wildCards),
                                              Member("scroll", &D::scroll),
                                              Member("lastLevel", &D::lastLevel),
                                              Member("exitToCreditsWasMade", &D::exitToCreditsWasMade),
                                              Member("cardsUnlocked", &D::cardsUnlocked),
                                              Member("cardsUnblocked", &D::cardsUnblocked),
                                              Member("cardsUntied", &D::cardsUntied),
                                              Member("cardsUnfreezed", &D::cardsUnfreezed),
                                              Member("wallsDestroyed", &D::wallsDestroyed),
                                              Member("burnedCardsBlowOuts", &D::burnedCardsBlowOuts),
                                              Member("coinsCollected", &D::coinsCollected),
                                              Member("manaCollected", &D::manaCollected),
                                              Member("cardsUnrooted", &D::cardsUnrooted),
                                              Member("cardsUnmisted", &D::cardsUnmisted),
                                              Member("cardsCollected", &D::cardsCollected),
                                              Member("combo5count", &D::combo5count),
                                              Member("jokerUsed", &D::jokerUsed),
                                              Member("shieldsDestroyed", &D::shieldsDestroyed),
                                              Member("locationsCompleted", &D::locationsCompleted)};
};

template <>
struct platform::nrbf::Schema<SaveData> {
    // This text is the class name in the stream; changing it would no longer match profiles
    // already written.
    static constexpr std::string_view name = "SaveData";
    static constexpr bool valueType = false;
    // A tuple can hold member pointers of different types side by side, which an array cannot. The
    // order rule of TDifficultyData holds here too. data closes the list and brings in the nested
    // records, so a change to their schemas also changes what a SaveData writes.
    static constexpr auto fields = std::tuple{Member("playerName", &SaveData::playerName),
                                              Member("fileName", &SaveData::fileName),
                                              Member("tutorial", &SaveData::tutorial),
                                              Member("backKind", &SaveData::backKind),
                                              Member("difficulty", &SaveData::difficulty),
                                              Member("difficultyWasChosen", &SaveData::difficultyWasChosen),
                                              Member("completedDifficulties", &SaveData::completedDifficulties),
                                              Member("awards", &SaveData::awards),
                                              Member("maxCombo", &SaveData::maxCombo),
                                              Member("minDeckUsing", &SaveData::minDeckUsing),
                                              Member("data", &SaveData::data)};
};
