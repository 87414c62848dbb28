/*
 * Checks which player actions a single tutorial step lets through and which of them move it on. In
 * place of a real level, the fixture supplies two hooks: one finds the thing a target stands for,
 * the other describes a card object by place and number. A step gets an action and a target,
 * resolves the target with Find, and is then asked through CheckAction, which answers separately
 * whether the action is allowed and whether the step advances. The last test asks s_Tutorial
 * instead, with no tutorial running.
 */
#include "campaign/tutorial/s_Tutorial.h"
#include "campaign/tutorial/s_TutorialObject.h"
#include "platform/scene/GameObject.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using A = TTutorialAction;
using T = TTutorialTarget;

// A step on its own, its things made up: the expected card, a row card, a button, a level
// button, and one more of each kind that is not expected.
class TutorialGate : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Loops over the members' addresses so that the fields themselves are filled. The objects
        // share one name and are told apart by pointer alone.
        for (auto** object : {&card, &otherCard, &rowCard, &otherRowCard, &button, &otherButton, &level})
            *object = platform::GameObject::Create("thing");
        // Returning nullopt means there is no such thing, and a card target that gets it makes
        // Find fail. T::None also lands in the default branch, yet Step expects Find to succeed
        // for it, so a step without a target must not depend on this answer.
        hooks.table.find = [this](T iTarget) -> std::optional<TTutorialThing> {
            TTutorialThing thing;
            switch (iTarget) {
            case T::PlayableCard:
                thing.object = card;
                thing.groupIndex = 2;
                thing.indexInGroup = 1;
                return thing;
            case T::WildCard:
                thing.object = rowCard;
                thing.wildNumber = 15;
                return thing;
            case T::ShopButton: thing.object = button; return thing;
            case T::MapFirstLevel: thing.object = level; return thing;
            // Found, but with no object set, which is why the Spider action is later checked with
            // a null object.
            case T::Spider: return thing;
            default: return std::nullopt;
            }
        };
        // Table cards carry a group and an index, row cards carry -1, -1 and true. Both table
        // cards have number 7, so only the index, 1 against 0, separates them; the row cards
        // differ by number, 15 against 9.
        hooks.card = [this](const platform::Object* iObject) -> std::optional<TTutorialCard> {
            if (iObject == card) return TTutorialCard{2, 1, false, 7};
            if (iObject == otherCard) return TTutorialCard{2, 0, false, 7};
            if (iObject == rowCard) return TTutorialCard{-1, -1, true, 15};
            if (iObject == otherRowCard) return TTutorialCard{-1, -1, true, 9};
            return std::nullopt;
        };
    }

    // Puts each step on a new object, so flags set on one do not carry over to the next, and
    // resolves the target before any CheckAction.
    s_TutorialObject& Step(A iAction, T iTarget)
    {
        auto* step = platform::GameObject::Create("step")->AddComponent<s_TutorialObject>();
        step->action = iAction;
        step->target = iTarget;
        EXPECT_TRUE(step->Find(hooks));
        return *step;
    }

    // What a player may do, each with the object it acts on.
    std::vector<std::pair<A, const platform::Object*>> Actions() const
    {
        return {{A::Click, nullptr},           {A::ButtonClick, button},
                {A::CardClick, card},          {A::MapClick, level},
                {A::DeckClick, nullptr},       {A::WildCardClick, rowCard},
                {A::SpiderClick, nullptr},     {A::RootsClick, nullptr},
                {A::MistClick, nullptr},       {A::WaitForMatchCard, nullptr},
                {A::WaitForShopOpen, nullptr}, {A::WaitForUnMist, nullptr}};
    }

    TutorialHooks hooks;
    platform::GameObject *card = nullptr, *otherCard = nullptr, *rowCard = nullptr, *otherRowCard = nullptr,
                         *button = nullptr, *otherButton = nullptr, *level = nullptr;
};

TEST_F(TutorialGate, EachStepTakesOnlyItsOwnActionOnItsOwnThing)
{
    struct Case {
        A action;
        T target;
        const platform::Object* wrong; // the same action on what the step does not expect
    };
    const std::vector<Case> cases = {
        {A::Click, T::None, nullptr},
        {A::ButtonClick, T::ShopButton, otherButton},
        {A::CardClick, T::PlayableCard, otherCard},
        {A::MapClick, T::MapFirstLevel, button},
        {A::DeckClick, T::None, nullptr},
        {A::WildCardClick, T::WildCard, otherRowCard},
        {A::SpiderClick, T::Spider, nullptr},
        {A::RootsClick, T::None, nullptr},
        {A::MistClick, T::None, nullptr},
        {A::WaitForMatchCard, T::None, nullptr},
        {A::WaitForShopOpen, T::None, nullptr},
        {A::WaitForUnMist, T::None, nullptr},
    };
    for (const auto& [action, target, wrong] : cases) {
        SCOPED_TRACE(static_cast<int>(action));
        const s_TutorialObject& step = Step(action, target);
        // Twelve steps meet twelve actions, 144 pairs, and only the 12 where the actions are equal
        // may be allowed or advance.
        for (const auto& [other, object] : Actions()) {
            const auto check = step.CheckAction(other, object, hooks);
            EXPECT_EQ(check.allowed, other == action) << static_cast<int>(other);
            EXPECT_EQ(check.advance, other == action) << static_cast<int>(other);
        }
        if (wrong) {
            const auto check = step.CheckAction(action, wrong, hooks);
            EXPECT_FALSE(check.allowed);
            EXPECT_FALSE(check.advance);
        }
    }
}

TEST_F(TutorialGate, ACardStepRefusesTheRowAndARowStepRefusesTheTable)
{
    // The expected card's place, but in the row; the expected number, but on the table.
    hooks.card = [this](const platform::Object* iObject) -> std::optional<TTutorialCard> {
        // The place 2, 1 and the number 15 fit both steps for every object, which leaves the row
        // flag as the only ground for refusing.
        return iObject == rowCard ? TTutorialCard{2, 1, true, 15} : TTutorialCard{2, 1, false, 15};
    };
    EXPECT_FALSE(Step(A::CardClick, T::PlayableCard).CheckAction(A::CardClick, rowCard, hooks).allowed);
    EXPECT_FALSE(Step(A::WildCardClick, T::WildCard).CheckAction(A::WildCardClick, card, hooks).allowed);
}

TEST_F(TutorialGate, AStepMarkedForAnyButtonMovesOnWithAnyButtonAndSaysWhetherItActs)
{
    for (const bool acts : {true, false}) {
        s_TutorialObject& step = Step(A::Click, T::None);
        step.buttonClickAnyPlace = true;
        step.clickUpdateAnyButton = acts;
        // The step waits for a Click but gets a ButtonClick on a button it does not name. With
        // acts false it advances without allowing the click, the one case here where the two
        // answers differ.
        const auto check = step.CheckAction(A::ButtonClick, otherButton, hooks);
        EXPECT_TRUE(check.advance);
        EXPECT_EQ(check.allowed, acts);
    }
}

TEST_F(TutorialGate, AStepWhoseThingIsMissingIsNotFound)
{
    // Built by hand because Step expects Find to succeed, while ObstacleCard falls into the hook's
    // default branch.
    auto* step = platform::GameObject::Create("step")->AddComponent<s_TutorialObject>();
    step->action = A::CardClick;
    step->target = T::ObstacleCard;
    EXPECT_FALSE(step->Find(hooks));
}

TEST_F(TutorialGate, WithNoTutorialRunningEverythingIsAllowed)
{
    for (const auto& [action, object] : Actions()) EXPECT_TRUE(s_Tutorial::CheckForTutorialAction(action, object));
}

} // namespace
