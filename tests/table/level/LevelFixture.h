#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/deck/s_Deck.h"
#include "table/game/GameTemplate.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"

#include <gtest/gtest.h>

#include <vector>

// A table card of a level record: face down, a 2 of spades unless fixed.
inline s_cardData Card(float x, float y, std::vector<std::int32_t> links = {})
{
    s_cardData card;
    card.position = {x, y, 0};
    card.scale = {1, 1, 1};
    card.blockLinksIndexes = std::move(links);
    return card;
}

inline s_cardData Fixed(s_cardData card, int suit, int number)
{
    card.fixedCard = true;
    card.suit = suit;
    card.number = number;
    return card;
}

// A level record of these groups; each card of a group lies on the ones before it.
inline s_levelData Level(int cardsCount, std::vector<std::vector<s_cardData>> groups)
{
    s_levelData data;
    data.cardsCount = cardsCount;
    auto& cards = data.cards.emplace();
    for (auto& group : groups) cards.emplace_back(std::move(group));
    return data;
}

// A pile of n cards, each covering the one below it.
inline std::vector<s_cardData> Pile(int n, float x)
{
    std::vector<s_cardData> pile;
    for (int i = 0; i < n; ++i) {
        std::vector<std::int32_t> links;
        if (i + 1 < n) links.push_back(i + 1);
        pile.push_back(Card(x, 2.0f - 0.4f * static_cast<float>(i), links));
        pile.back().z = i;
    }
    return pile;
}

// The game screen with its catalogue, driven at 60 frames a second with seeded randomness.
class LevelTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    s_Game* game = nullptr;
    s_Level* level = nullptr;
    s_Deck* deck = nullptr;

    void SetUp() override
    {
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(20261223);
        s_Player::New("Tester", "");
        auto* catalogue = platform::GameObject::Create("Templates")->AddComponent<s_Templates>();
        catalogue->LoadCards();
        catalogue->pGroup = MakeGroupTemplate();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        deck = game->sDeck.get();
    }
    void TearDown() override { platform::Random::ClearReproducible(); }

    // Lays the record out and runs the frame in which the level deals.
    void Deal(const s_levelData& data)
    {
        level->LoadFromData(data);
        host.RunFrame();
    }
    // Runs frames until every deal animation has landed.
    void Settle()
    {
        for (int frame = 0; frame < 1200 && level->startAnimCardsCount > 0; ++frame) host.RunFrame();
        ASSERT_EQ(level->startAnimCardsCount, 0);
    }

    std::vector<s_LevelCard*> GroupCards(int g) const
    {
        std::vector<s_LevelCard*> cards;
        auto* group = level->transform().GetChild(static_cast<std::size_t>(g))->gameObject().GetComponent<s_Group>();
        for (const auto& ref : group->cards) cards.push_back(ref.get());
        return cards;
    }
    s_Group& Group(int g) const
    {
        return *level->transform().GetChild(static_cast<std::size_t>(g))->gameObject().GetComponent<s_Group>();
    }
    TDifficultyData& Data() const { return *s_Player::CurrentData(); }
};
