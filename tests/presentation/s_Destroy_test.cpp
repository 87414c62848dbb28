/*
 * Checks the ways an effect is ended: after a set time, by an event in its animation clip, or by
 * stopping its particle systems while the object stays. Objects are held in a Ref, which turns
 * false once its object is destroyed, so the tests can count frames and ask whether the object is
 * still there.
 */
#include "presentation/s_DestroyEvent.h"
#include "presentation/s_DestroyTime.h"
#include "presentation/s_StopParticleSystems.h"

#include "PresentationFixture.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

#include <memory>
#include <vector>

using platform::GameObject;
using platform::Ref;

namespace {

TEST_F(PresentationTest, DestroyTimeRemovesItsObjectOnceItsTimeHasPassed)
{
    struct Case {
        float time;
        int lastFrameAlive;
    };
    // At 60 frames a second, 0.5 seconds is 30 frames, so frame 29 is the last to end with the
    // object alive. The tolerance of one frame allows for rounding in the summed time.
    for (const Case& c : std::vector<Case>{{0.5f, 29}, {1, 59}, {0, 0}}) {
        Ref<GameObject> object = Make("spark");
        object->AddComponent<s_DestroyTime>()->time = c.time;
        int alive = 0;
        for (int frame = 1; frame <= 90 && object; ++frame) {
            Frames(1);
            if (object) alive = frame;
        }
        EXPECT_NEAR(alive, c.lastFrameAlive, 1) << c.time;
    }
}

TEST_F(PresentationTest, DestroyTimeWaitsWhileTheGameIsPausedAndLetsTheLoopSleep)
{
    Ref<GameObject> object = Make("spark");
    object->AddComponent<s_DestroyTime>()->time = 0.5f;
    Frames(1);
    EXPECT_FALSE(Awake());
    // The wait is reported as a time to wake, not as a need for a frame now.
    EXPECT_LT(runtime.NextFrameDemand().wakeIn, 1);
    platform::Time::SetTimeScale(0);
    // A full second of frames, twice the object's time, must not count while the time scale is 0.
    Frames(60);
    EXPECT_TRUE(object);
    platform::Time::SetTimeScale(1);
    Frames(31);
    EXPECT_FALSE(object);
}

TEST_F(PresentationTest, AClipEventDestroysItsObjectAtTheEndOfThatFrame)
{
    Ref<GameObject> object = Make("puff");
    auto* animation = object->AddComponent<platform::Animation>();
    auto clip = std::make_shared<platform::AnimationClip>("puff", 0.5f);
    clip->Event(0.25f, "OnFinishEvent");
    animation->AddClip(clip);
    object->AddComponent<s_DestroyEvent>();
    // The event at 0.25 seconds falls on frame 15, so the object is checked one frame before and
    // one after.
    Frames(14);
    EXPECT_TRUE(object);
    Frames(2);
    EXPECT_FALSE(object);

    Ref<GameObject> direct = Make("direct");
    direct->AddComponent<s_DestroyEvent>()->OnFinishEvent();
    Frames(1);
    EXPECT_FALSE(direct);
}

TEST_F(PresentationTest, StopParticleSystemsStopsEachEffectAndSkipsLostOnes)
{
    auto* holder = Make("holder")->AddComponent<s_StopParticleSystems>();
    std::vector<platform::ParticleSystem*> effects;
    for (int i = 0; i < 3; ++i) effects.push_back(Make("fx")->AddComponent<platform::ParticleSystem>());
    for (auto* fx : effects) holder->fXs.emplace_back(fx);
    Frames(5);
    platform::Destroy(&effects[2]->gameObject());
    Frames(1);
    // Counted after the last frame, so nothing but Stop() can change it before the check below.
    const int living = effects[0]->particleCount();
    ASSERT_GT(living, 0);
    holder->Stop();
    EXPECT_FALSE(effects[0]->isPlaying());
    EXPECT_FALSE(effects[1]->isPlaying());
    EXPECT_EQ(effects[0]->particleCount(), living) << "living particles play out";
}

} // namespace
