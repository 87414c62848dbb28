/*
 * Builds the whole game screen from its templates inside a headless host, so a test can lay out a
 * level record and step frames by hand. SetUp has to come before any deal: it creates the profile
 * and the card catalogue, then the screen that the level and deck pointers reach into. Deal loads
 * a record and runs one frame, and Settle runs further frames until the cards have landed.
 */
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
#include "table/level/LevelRecords.h"

#include <gtest/gtest.h>

#include <vector>

// The game screen with its catalogue, driven at 60 frames a second with seeded randomness.
class LevelTest : public ::testing::Test {
protected:
    // The host is constructed from the runtime and the backend, so both stay declared above it:
    // members are built in this order and destroyed in reverse.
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
        // The cap of 1200 frames is 20 seconds at 60 a second, so a stuck animation fails the
        // assert instead of hanging the test. A failed assert leaves Settle but not the calling
        // test.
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
