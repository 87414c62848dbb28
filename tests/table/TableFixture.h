#pragma once

#include "platform/host/Application.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvent.h"
#include "platform/math/OrthoView.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/game/GameTemplate.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelRecords.h"
#include "table/level/s_Level.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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
        // The rules are tested on their own, with no tutorial guiding the hand.
        s_Common::showTutorials = false;
        auto* catalogue = platform::GameObject::Create("Templates")->AddComponent<s_Templates>();
        catalogue->LoadCards();
        catalogue->LoadLevelWide();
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

// A dealt table played through the frame loop: the pointer is placed in world units and each
// event goes through one real frame.
class TableTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        platform::Application::ResetQuit();
    }

    void Play(const s_levelData& data)
    {
        Deal(data);
        ++frame;
        while (level->startAnimCardsCount > 0 && frame < 1200) Frame();
        ASSERT_FALSE(s_Common::inputIsBlocked);
    }
    void Frame()
    {
        host.RunFrame();
        ++frame;
    }
    void Frames(int n)
    {
        for (int k = 0; k < n; ++k) Frame();
    }
    // The pointer onto a world point, then one frame with the event.
    void At(platform::Vector2 world, platform::InputEvent event)
    {
        Point(world);
        backend.At(frame + 1, event);
        Frame();
    }
    // The pointer onto a world point from the next frame on.
    void Point(platform::Vector2 world)
    {
        const platform::Vector2 design{platform::OrthoView::kDesignWidth, platform::OrthoView::kDesignHeight};
        backend.At(frame + 1, platform::InputEvent::PointerMoved(platform::OrthoView{}.WorldToScreen(world, design)));
    }
    void Press(platform::Vector2 world, platform::MouseButton button = platform::MouseButton::Primary)
    {
        At(world, platform::InputEvent::ButtonDown(button));
        At(world, platform::InputEvent::ButtonUp(button));
    }
    void Cancel()
    {
        At({0, 3}, platform::InputEvent::KeyDown(platform::Key::Escape));
        At({0, 3}, platform::InputEvent::KeyUp(platform::Key::Escape));
    }
    static platform::Vector2 On(const s_LevelCard& card)
    {
        const auto p = card.transform().position();
        return {p.x, p.y};
    }
    void TakeOff(s_LevelCard* card)
    {
        level->RemoveFromGroups(card);
        card->gameObject().SetActive(false);
    }
    s_Cursor& Cursor() const { return *s_Cursor::instance; }

    std::int64_t frame = 0;
    // Nothing lies here: between the piles, below the panel.
    static constexpr platform::Vector2 kEmptyTable{0, 2.5f};
};

inline s_cardData Kind(s_cardData card, TCardKind kind)
{
    card.kind = kind;
    return card;
}
