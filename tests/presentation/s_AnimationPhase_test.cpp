/*
 * Checks two components that choose where an animation's default clip begins: one at a set
 * fraction of its length, the other at a random fraction between min and max. Walk() gives them a
 * clip whose x equals its time in seconds, so a position shows that the clip really plays on from
 * the chosen point. The last test covers objects that have no clip, or no Animation at all.
 */
#include "presentation/s_RandomizeAnimStartTime.h"
#include "presentation/s_StartAnimationFrom.h"

#include "PresentationFixture.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Template.h"

#include <algorithm>
#include <memory>
#include <vector>

using platform::AnimatedProperty;
using platform::Animation;
using platform::AnimationClip;
using platform::GameObject;

namespace {

// A two-second looping clip that moves its object from x 0 to x 2: its x tells its time.
platform::AnimationClipPtr Walk()
{
    auto clip = std::make_shared<AnimationClip>("walk", 2.0f, platform::WrapMode::Loop);
    clip->Track("", AnimatedProperty::PositionX, platform::AnimationCurve::Linear(0, 0, 2, 2));
    return clip;
}

TEST_F(PresentationTest, StartAnimationFromSetsTheDefaultClipsTimeAsTheObjectIsMade)
{
    struct Case {
        float startFrom, normalized;
        bool onOtherObject;
    };
    // Fractions outside 0 to 1 are clamped: 1.5 starts at the end and -1 at the beginning. The
    // last case aims at an Animation on a child through anim.
    for (const Case& c :
         std::vector<Case>{{0.25f, 0.25f, false}, {1.5f, 1, false}, {-1, 0, false}, {0.5f, 0.5f, true}}) {
        Animation* played = nullptr;
        const platform::Template made("walker", [&](GameObject& root) {
            auto* target = c.onOtherObject ? GameObject::Create("legs", &root.transform()) : &root;
            played = target->AddComponent<Animation>();
            played->AddClip(Walk());
            auto* from = root.AddComponent<s_StartAnimationFrom>();
            from->startFrom = c.startFrom;
            if (c.onOtherObject) from->anim = played;
        });
        platform::Instantiate(made);
        // No frame has run yet, so the start time must be in place by the time Instantiate
        // returns.
        EXPECT_FLOAT_EQ(played->NormalizedTime("walk"), c.normalized) << c.startFrom;
        Frames(1);
        EXPECT_TRUE(played->IsPlaying());
        // The fraction times two seconds, plus one frame, wrapped by the loop: 0.25 gives 0.5 +
        // 1/60, while 1 gives 2 + 1/60 and so wraps to 1/60.
        EXPECT_NEAR(played->transform().localPosition().x, platform::Mathf::Repeat(2 * c.normalized + kFrame, 2), 1e-4f)
            << "it plays on from there";
    }
}

TEST_F(PresentationTest, RandomizedStartTimesFallWithinTheirRangeAndDiffer)
{
    std::vector<Animation*> animations;
    for (int i = 0; i < 20; ++i) {
        auto* object = Make("walker");
        auto* animation = object->AddComponent<Animation>();
        animation->AddClip(Walk());
        auto* randomize = object->AddComponent<s_RandomizeAnimStartTime>();
        randomize->min = 0.2f;
        randomize->max = 0.4f;
        animations.push_back(animation);
    }
    Frames(1);
    std::vector<float> times;
    for (auto* animation : animations) {
        times.push_back(animation->NormalizedTime("walk"));
        EXPECT_GE(times.back(), 0.2f);
        // The frame that has run adds 1/60 of a second, which is half as much as a fraction of a
        // two-second clip.
        EXPECT_LE(times.back(), 0.4f + kFrame / 2);
    }
    std::sort(times.begin(), times.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it.
    EXPECT_GT(std::unique(times.begin(), times.end()) - times.begin(), 15) << "each starts on its own";
    EXPECT_GT(times.back() - times.front(), 0.05f);
}

TEST_F(PresentationTest, AnAnimationWithoutAClipIsLeftAlone)
{
    auto* object = Make("still");
    object->AddComponent<Animation>();
    object->AddComponent<s_RandomizeAnimStartTime>();
    object->AddComponent<s_StartAnimationFrom>()->startFrom = 0.5f;
    Make("bare")->AddComponent<s_RandomizeAnimStartTime>();
    Frames(2);
    SUCCEED();
}

} // namespace
