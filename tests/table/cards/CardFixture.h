/*
 * Gives card tests a scene of their own in which single cards are made from the catalogue's
 * template, without a level or a deck. SetUp loads the catalogue, MakeCard needs it, and RunFrames
 * moves the cards' animations on.
 */
#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"

#include <gtest/gtest.h>

#include <string>

// A live scene with the card catalogue loaded from the art, driven at 60 frames a second
// with seeded randomness.
class CardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resets come before the catalogue is created, so they cannot undo anything its
        // loading sets up.
        platform::Statics::ResetAll();
        platform::Time::Reset();
        platform::Random::SetReproducible(7);
        templates = platform::GameObject::Create("templates")->AddComponent<s_Templates>();
        templates->LoadCards();
    }
    void TearDown() override { platform::Random::ClearReproducible(); }

    // The fields are set before UpdateCard, which draws the card from them; a test that changes
    // them later must call it again.
    s_LevelCard& MakeCard(TCardInfo info, TCardStatus status = TCardStatus::Opened,
                          platform::Transform* parent = nullptr)
    {
        auto* card = platform::Instantiate(templates->pLevelCard, parent)->GetComponent<s_LevelCard>();
        card->cardInfo = info;
        card->status = status;
        card->UpdateCard();
        return *card;
    }

    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) host.RunFrame();
    }

    static TCardInfo Card(int suit, int number, TCardKind kind = TCardKind::Default)
    {
        TCardInfo info;
        info.suit = suit;
        info.number = number;
        info.kind = kind;
        return info;
    }

    // A missing renderer and a renderer without a sprite both give an empty name.
    static std::string SpriteName(const platform::Ref<platform::SpriteRenderer>& r)
    {
        return r && r->sprite() ? r->sprite()->Name() : std::string();
    }
    template <class R>
    static bool Shown(const R& part)
    {
        // A renderer is asked through its object, other parts directly. A part that is on under a
        // switched-off parent does not count as shown.
        if constexpr (std::is_same_v<R, platform::Ref<platform::SpriteRenderer>>)
            return part && part->gameObject().activeInHierarchy();
        else
            return part && part->activeInHierarchy();
    }

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    // Built from the two members above, so it must stay declared after them.
    platform::Host host{runtime, backend};
    s_Templates* templates = nullptr;
};
