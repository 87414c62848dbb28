#include "table/level/LevelWriter.h"

#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"

s_levelData LevelWriter::LevelToData(const s_Level& iLevel)
{
    s_levelData data;
    data.cardsCount = iLevel.cardsCount;
    data.music = iLevel.music;
    auto& groups = data.cards.emplace();
    const platform::Transform& root = iLevel.tr ? *iLevel.tr : iLevel.transform();
    for (const auto& child : root.children()) {
        if (!child->GetComponent<s_Group>()) continue;
        auto& cards = groups.emplace_back().emplace();
        for (const auto& object : child->transform().children())
            if (const s_LevelCard* card = object->GetComponent<s_LevelCard>()) SaveCard(cards.emplace_back(), *card);
    }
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
    savCard.position.Assign(t.position());
    savCard.rotation.Assign(t.eulerAngles());
    savCard.scale.Assign(t.localScale());
    auto& links = savCard.blockLinksIndexes.emplace();
    for (const auto& link : iCard.blockLinks)
        if (const s_LevelCard* cover = link.get()) links.push_back(cover->transform().GetSiblingIndex());
    savCard.fixedCard = iCard.fixedCard;
    savCard.number = info.number;
    savCard.suit = info.suit;
}
