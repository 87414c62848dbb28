/*
 * Describes the level records to the nrbf code through specializations of one template, each
 * giving a stored name and, for a record, its members as name and member-pointer pairs. The
 * records nest: s_levelData holds groups of s_cardData beside the spider, roots and mists, whose
 * pieces take their place from SavedVector. LevelWriter fills these structs and
 * s_Level::LoadFromData reads the level and card part, so a member added here also needs a line in
 * both to survive a round trip. C++ requires each specialization to be declared before any code
 * would instantiate Schema for that type.
 */
#pragma once

#include "platform/nrbf/Schema.h"
#include "table/cards/TCardInfo.h"
#include "table/level/s_levelData.h"

// How the level records are stored: class names and members in file order.

template <>
struct platform::nrbf::Schema<TCardKind> {
    // An enum gets a name and nothing else. Code that reads fields or valueType from this
    // specialization, or from the TCardStatus one, does not compile, so enums need their own
    // handling.
    static constexpr std::string_view name = "TCardKind";
};

template <>
struct platform::nrbf::Schema<TCardStatus> {
    static constexpr std::string_view name = "TCardStatus";
};

template <>
struct platform::nrbf::Schema<TArmor> {
    static constexpr std::string_view name = "TArmor";
    static constexpr bool valueType = true;
    // The strings are the stored names and the pointers are the C++ members, so renaming a C++
    // member must leave the string as it is.
    static constexpr auto fields = std::tuple{Member("spades", &TArmor::spades), Member("clubs", &TArmor::clubs),
                                              Member("diamonds", &TArmor::diamonds), Member("hearts", &TArmor::hearts)};
};

template <>
struct platform::nrbf::Schema<TCardInfo> {
    static constexpr std::string_view name = "TCardInfo";
    static constexpr bool valueType = true;
    // The order here is not that of s_cardData: suit and number come first, while s_cardData has
    // them last and puts burned after misted. Neither list can stand in for the other, though most
    // names match.
    static constexpr auto fields = std::tuple{
        Member("suit", &TCardInfo::suit),       Member("number", &TCardInfo::number),
        Member("kind", &TCardInfo::kind),       Member("freezed", &TCardInfo::freezed),
        Member("blocked", &TCardInfo::blocked), Member("tied", &TCardInfo::tied),
        Member("locked", &TCardInfo::locked),   Member("wall", &TCardInfo::wall),
        Member("armor", &TCardInfo::armor),     Member("wrapped", &TCardInfo::wrapped),
        Member("burned", &TCardInfo::burned),   Member("rooted", &TCardInfo::rooted),
        Member("misted", &TCardInfo::misted)};
};

template <>
struct platform::nrbf::Schema<SavedVector> {
    // Serves for positions, Euler angles and scales, and for the 2D box offsets and sizes too,
    // which LevelWriter stores with z set to 0.
    static constexpr std::string_view name = "SavedVector";
    static constexpr bool valueType = true;
    static constexpr auto fields = std::tuple{Member("x", &SavedVector::x), Member("y", &SavedVector::y),
                                              Member("z", &SavedVector::z)};
};

template <>
struct platform::nrbf::Schema<TSavedWeb> {
    static constexpr std::string_view name = "TSavedWeb";
    static constexpr bool valueType = true;
    // The stored name is "template", a reserved word in C++, so the member has a trailing
    // underscore and the string does not. It is an index into a list of templates, not a name or a
    // handle.
    static constexpr auto fields = std::tuple{
        Member("template", &TSavedWeb::template_), Member("position", &TSavedWeb::position),
        Member("rotation", &TSavedWeb::rotation), Member("scale", &TSavedWeb::scale)};
};

template <>
struct platform::nrbf::Schema<TSavedSpider> {
    static constexpr std::string_view name = "TSavedSpider";
    static constexpr bool valueType = true;
    // With enabled false the writer leaves webs unset, which differs from a spider with no webs:
    // that one has enabled true and an empty list.
    static constexpr auto fields = std::tuple{Member("enabled", &TSavedSpider::enabled),
                                              Member("position", &TSavedSpider::position),
                                              Member("webs", &TSavedSpider::webs)};
};

template <>
struct platform::nrbf::Schema<TSavedRoot> {
    static constexpr std::string_view name = "TSavedRoot";
    static constexpr bool valueType = true;
    // A root piece has the four placing members of a web, and adds health and sortingOrder. The
    // position comes third here, after health.
    static constexpr auto fields = std::tuple{
        Member("template", &TSavedRoot::template_), Member("health", &TSavedRoot::health),
        Member("position", &TSavedRoot::position),  Member("rotation", &TSavedRoot::rotation),
        Member("scale", &TSavedRoot::scale),        Member("sortingOrder", &TSavedRoot::sortingOrder)};
};

template <>
struct platform::nrbf::Schema<TSavedRoots> {
    static constexpr std::string_view name = "TSavedRoots";
    static constexpr bool valueType = true;
    // The collider box belongs to the roots as a whole, so it is stored once beside the list and
    // not in each TSavedRoot.
    static constexpr auto fields = std::tuple{
        Member("enabled", &TSavedRoots::enabled), Member("roots", &TSavedRoots::roots),
        Member("box2d_offset", &TSavedRoots::box2d_offset), Member("box2d_size", &TSavedRoots::box2d_size)};
};

template <>
struct platform::nrbf::Schema<TSavedMistCloud> {
    static constexpr std::string_view name = "TSavedMistCloud";
    static constexpr bool valueType = true;
    // Same members in the same order as TSavedRoot, but a separate record with its own stored
    // class name, so a change to one does not carry over to the other.
    static constexpr auto fields = std::tuple{
        Member("template", &TSavedMistCloud::template_), Member("health", &TSavedMistCloud::health),
        Member("position", &TSavedMistCloud::position),  Member("rotation", &TSavedMistCloud::rotation),
        Member("scale", &TSavedMistCloud::scale),        Member("sortingOrder", &TSavedMistCloud::sortingOrder)};
};

template <>
struct platform::nrbf::Schema<TSavedMistLinkCard> {
    static constexpr std::string_view name = "TSavedMistLinkCard";
    static constexpr bool valueType = true;
    // Names a card by two sibling indexes: that of its parent, then its own below that parent. The
    // third card under the second child of the level is group 1, index 2.
    static constexpr auto fields = std::tuple{Member("group", &TSavedMistLinkCard::group),
                                              Member("index", &TSavedMistLinkCard::index)};
};

template <>
struct platform::nrbf::Schema<TSavedMist> {
    static constexpr std::string_view name = "TSavedMist";
    static constexpr bool valueType = true;
    // Each mist has its own clouds, linked cards and collider box, unlike the roots, which share
    // one box. It has no enabled member: a mist that is gone is left out of the list by the
    // writer.
    static constexpr auto fields = std::tuple{
        Member("clouds", &TSavedMist::clouds), Member("linkCards", &TSavedMist::linkCards),
        Member("box2d_offset", &TSavedMist::box2d_offset), Member("box2d_size", &TSavedMist::box2d_size)};
};

template <>
struct platform::nrbf::Schema<TSavedMists> {
    static constexpr std::string_view name = "TSavedMists";
    static constexpr bool valueType = true;
    // One switch covers the whole list, so a single mist cannot be stored as switched off.
    static constexpr auto fields = std::tuple{Member("enabled", &TSavedMists::enabled),
                                              Member("mists", &TSavedMists::mists)};
};

template <>
struct platform::nrbf::Schema<s_cardData> {
    static constexpr std::string_view name = "s_cardData";
    // This record and s_levelData are the two marked false; the other records with members are
    // marked true. The flag has to agree with how the stored class was declared, because it is
    // part of how the record is described to the format code.
    static constexpr bool valueType = false;
    // The number and suit at the end count for the loader when fixedCard is true; otherwise the
    // card gets its value in the deal. The entries of blockLinksIndexes are positions inside the
    // card's own group.
    static constexpr auto fields = std::tuple{Member("z", &s_cardData::z),
                                              Member("money", &s_cardData::money),
                                              Member("mana", &s_cardData::mana),
                                              Member("kind", &s_cardData::kind),
                                              Member("freezed", &s_cardData::freezed),
                                              Member("blocked", &s_cardData::blocked),
                                              Member("tied", &s_cardData::tied),
                                              Member("locked", &s_cardData::locked),
                                              Member("wall", &s_cardData::wall),
                                              Member("armor", &s_cardData::armor),
                                              Member("wrapped", &s_cardData::wrapped),
                                              Member("rooted", &s_cardData::rooted),
                                              Member("misted", &s_cardData::misted),
                                              Member("burned", &s_cardData::burned),
                                              Member("status", &s_cardData::status),
                                              Member("forceRotated", &s_cardData::forceRotated),
                                              Member("position", &s_cardData::position),
                                              Member("rotation", &s_cardData::rotation),
                                              Member("scale", &s_cardData::scale),
                                              Member("blockLinksIndexes", &s_cardData::blockLinksIndexes),
                                              Member("fixedCard", &s_cardData::fixedCard),
                                              Member("number", &s_cardData::number),
                                              Member("suit", &s_cardData::suit)};
};

template <>
struct platform::nrbf::Schema<s_levelData> {
    static constexpr std::string_view name = "s_levelData";
    static constexpr bool valueType = false;
    // The member cards is a list of groups, each an optional list of s_cardData, so a group may be
    // absent as well as empty. The loader makes a group object in both cases, which keeps the
    // later group numbers in step.
    static constexpr auto fields = std::tuple{
        Member("cardsCount", &s_levelData::cardsCount), Member("music", &s_levelData::music),
        Member("cards", &s_levelData::cards),           Member("spider", &s_levelData::spider),
        Member("roots", &s_levelData::roots),           Member("mists", &s_levelData::mists),
        Member("testLevel", &s_levelData::testLevel),   Member("deckFixedCards", &s_levelData::deckFixedCards)};
};
