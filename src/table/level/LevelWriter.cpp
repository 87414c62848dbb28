/*
 * Turns the objects of a level into an s_levelData, the reverse of s_Level::LoadFromData.
 * LevelToData walks the groups and hands each card to SaveCard, then adds the spider, roots and
 * mists through one helper each. Cards are named by sibling index in the links, so the hierarchy
 * must not be reordered between writing the cards and writing the mists.
 */
#include "table/level/LevelWriter.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelWidePieces.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/mists/s_Mists.h"
#include "table/roots/s_Roots.h"
#include "table/roots/s_Roots_root.h"
#include "table/spider/s_Spider.h"
#include "table/spider/s_SpiderWeb.h"

namespace {

// Without a collider the two outputs keep the values they had. A 2D box has no depth, so z is
// written as 0.
void SaveBox(const platform::BoxCollider2D* iBox, SavedVector& oOffset, SavedVector& oSize)
{
    if (!iBox) return;
    oOffset = {iBox->offset.x, iBox->offset.y, 0};
    oSize = {iBox->size.x, iBox->size.y, 0};
}

// A piece without a sorting group is stored with order 0, the same as one whose group has order 0.
int SortingOrder(const platform::Ref<platform::SortingGroup>& iGroup)
{
    return iGroup ? iGroup->sortingOrder() : 0;
}

TSavedSpider SaveSpider(const s_Spider* iSpider)
{
    TSavedSpider saved;
    // Returns before enabled is set and before the list is made, so an absent spider is told apart
    // from one without webs. SaveRoots and SaveMists do the same.
    if (!iSpider) return saved;
    saved.enabled = true;
    auto& webs = saved.webs.emplace();
    saved.position.Assign(iSpider->RestingPoint());
    for (const platform::Transform* web : iSpider->GetWebsTrs()) {
        TSavedWeb& w = webs.emplace_back();
        // Each transform in the list must carry an s_SpiderWeb, since the component is used
        // without a test.
        w.template_ = web->gameObject().GetComponent<s_SpiderWeb>()->template_;
        LevelWidePieces::Save(*web, w.position, w.rotation, w.scale);
    }
    return saved;
}

TSavedRoots SaveRoots(const s_Roots* iRoots)
{
    TSavedRoots saved;
    if (!iRoots) return saved;
    saved.enabled = true;
    auto& roots = saved.roots.emplace();
    for (const s_Roots_root* piece : iRoots->GetPieces()) {
        // This reference is good for one pass of the loop: the next emplace_back may move the
        // elements.
        TSavedRoot& r = roots.emplace_back();
        r.template_ = piece->template_;
        r.health = piece->health;
        LevelWidePieces::Save(piece->transform(), r.position, r.rotation, r.scale);
        r.sortingOrder = SortingOrder(piece->sortingGroup);
    }
    SaveBox(iRoots->boxCollider2d.get(), saved.box2d_offset, saved.box2d_size);
    return saved;
}

TSavedMists SaveMists(const s_Mists* iMists)
{
    TSavedMists saved;
    if (!iMists) return saved;
    saved.enabled = true;
    auto& mists = saved.mists.emplace();
    for (const auto& ref : iMists->mists) {
        const s_Mist* mist = ref.get();
        // Empty references leave no gap in the stored list, so a mist's place in the record can be
        // lower than its place in iMists.
        if (!mist) continue;
        TSavedMist& m = mists.emplace_back();
        auto& clouds = m.clouds.emplace();
        for (const platform::Transform* cloudTr : mist->GetCloudsTrs()) {
            const s_MistCloud* cloud = cloudTr->gameObject().GetComponent<s_MistCloud>();
            TSavedMistCloud& c = clouds.emplace_back();
            c.template_ = cloud->template_;
            c.health = cloud->health;
            LevelWidePieces::Save(*cloudTr, c.position, c.rotation, c.scale);
            c.sortingOrder = SortingOrder(cloud->sortingGroup);
        }
        auto& links = m.linkCards.emplace();
        for (const auto& card : mist->mistedCards) {
            // A card that is gone or has no parent cannot be named by a pair of indexes, so its
            // link is dropped.
            const platform::Transform* group = card ? card->transform().parent() : nullptr;
            if (group) links.emplace_back(group->GetSiblingIndex(), card->transform().GetSiblingIndex());
        }
        SaveBox(mist->boxCollider2d.get(), m.box2d_offset, m.box2d_size);
    }
    return saved;
}

} // namespace

s_levelData LevelWriter::LevelToData(const s_Level& iLevel)
{
    return LevelToData(iLevel, s_Spider::instance.get(), s_Roots::instance.get(), s_Mists::instance.get());
}

s_levelData LevelWriter::LevelToData(const s_Level& iLevel, const s_Spider* iSpider, const s_Roots* iRoots,
                                     const s_Mists* iMists)
{
    s_levelData data;
    data.cardsCount = iLevel.cardsCount;
    data.music = iLevel.music;
    auto& groups = data.cards.emplace();
    // The level's own transform stands in when tr has not been set yet, as before Awake.
    const platform::Transform& root = iLevel.tr ? *iLevel.tr : iLevel.transform();
    for (const auto& child : root.children()) {
        if (!child->GetComponent<s_Group>()) continue;
        // A group without cards is written as an empty list, not as an absent one.
        auto& cards = groups.emplace_back().emplace();
        for (const auto& object : child->transform().children())
            if (const s_LevelCard* card = object->GetComponent<s_LevelCard>()) SaveCard(cards.emplace_back(), *card);
    }
    data.spider = SaveSpider(iSpider);
    data.roots = SaveRoots(iRoots);
    data.mists = SaveMists(iMists);
    // LoadFromData does not read this number back; s_Level::Load takes the level number from its
    // argument.
    data.testLevel = iLevel.level;
    data.deckFixedCards = iLevel.deckFixedCards;
    return data;
}

void LevelWriter::SaveCard(s_cardData& savCard, const s_LevelCard& iCard)
{
    const TCardInfo& info = iCard.cardInfo;
    savCard.z = iCard.z;
    savCard.money = iCard.money;
    savCard.mana = iCard.mana;
    savCard.kind = info.kind;
    savCard.freezed = info.freezed;
    savCard.blocked = info.blocked;
    savCard.tied = info.tied;
    savCard.locked = info.locked;
    savCard.wall = info.wall;
    savCard.armor = info.armor;
    savCard.wrapped = info.wrapped;
    savCard.rooted = info.rooted;
    savCard.misted = info.misted;
    savCard.burned = info.burned;
    savCard.status = iCard.status;
    savCard.forceRotated = iCard.forceRotated;
    const platform::Transform& t = iCard.transform();
    // Position and angles are world values and scale is local, matching the order in which the
    // loader sets them before it attaches the group.
    savCard.position.Assign(t.position());
    savCard.rotation.Assign(t.eulerAngles());
    savCard.scale.Assign(t.localScale());
    // Each link is stored as the sibling index of the other card, which the loader takes as a
    // position in the same group. Links to the second and third card become 1 and 2; empty links
    // are skipped.
    auto& links = savCard.blockLinksIndexes.emplace();
    for (const auto& link : iCard.blockLinks)
        if (const s_LevelCard* cover = link.get()) links.push_back(cover->transform().GetSiblingIndex());
    savCard.fixedCard = iCard.fixedCard;
    // The value is written for every card, but the loader uses it when fixedCard is set.
    savCard.number = info.number;
    savCard.suit = info.suit;
}
