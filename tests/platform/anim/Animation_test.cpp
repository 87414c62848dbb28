/*
 * Runs animation clips through a headless host at a fixed step and checks what they do to the
 * scene. Each test adds clips to the Animation of one object, starts them by hand or lets them
 * start by themselves, and lets a number of frames pass. It then reads positions, colours, heard
 * events or the log. The expected values follow from the frame count, one tenth of a second for
 * each frame.
 */
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Notes every operation an animation event calls.
class Listener : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;

protected:
    void Awake() override
    {
        // The name is captured by value as a pointer to a string literal, which outlives the loop,
        // so each operation records its own name.
        for (const char* name : {"Begin", "Middle", "Finish"})
            DefineOperation(name, [this, name] { heard.emplace_back(name); });
    }
};

// Ten frames a second, so times are easy to follow.
class AnimationTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the host needs the runtime and the
    // backend, and the object is created once the runtime exists. Keep this order.
    Runtime runtime;
    HeadlessBackend backend{0.1};
    Host host{runtime, backend};
    GameObject* object = GameObject::Create("animated");
    Animation* anim = object->AddComponent<Animation>();

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) host.RunFrame();
    }
    // A one-second clip that moves x in a straight line, so after t seconds x is from + (to -
    // from) * t.
    static AnimationClipPtr Slide(const char* name, float from, float to, WrapMode wrap = WrapMode::Once)
    {
        return std::make_shared<AnimationClip>(
            AnimationClip(name, 1, wrap)
                .Track("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, from, 1, to)));
    }
    float X() const { return object->transform().localPosition().x; }
};

} // namespace

TEST_F(AnimationTest, APlayedClipMovesItsTracksAndStopsAtTheEnd)
{
    // Without this the clip could start by itself, and the check that nothing plays yet would mean
    // nothing.
    anim->SetPlayAutomatically(false);
    anim->AddClip(Slide("slide", 0, 10));
    EXPECT_FALSE(anim->IsPlaying());
    ASSERT_TRUE(anim->Play("slide"));
    Frames(5);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_TRUE(anim->IsPlaying("slide"));
    // Eleven frames in all, 1.1 seconds, which is clearly past the end of the clip and doesn't
    // depend on rounding at exactly one second.
    Frames(6);
    EXPECT_NEAR(X(), 10, 0.01f) << "the last values stay";
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, TracksReachChildrenRotationScaleColourAlphaAndActivity)
{
    // The flag hangs below the child, so its track is addressed by the path child/flag. The track
    // for "nobody" matches no object and must not disturb the others.
    GameObject* child = GameObject::Create("child", &object->transform());
    auto* sprite = child->AddComponent<SpriteRenderer>();
    GameObject* flag = GameObject::Create("flag", &child->transform());
    anim->AddClip(std::make_shared<AnimationClip>(
        AnimationClip("all", 1)
            .Track("child", AnimatedProperty::RotationY, AnimationCurve::Linear(0, 0, 1, 90))
            .Track("child", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 3))
            .Track("child", AnimatedProperty::ColorG, AnimationCurve::Linear(0, 1, 1, 0))
            .Track("child", AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, 1, 0))
            .Track("child/flag", AnimatedProperty::Active, AnimationCurve::Linear(0, 1, 1, 0))
            .Track("nobody", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 1, 1, 0))));
    anim->Play("all");
    // At 0.6 seconds the rotation is 90 * 0.6 = 54, the scale 1 + 2 * 0.6 = 2.2, and the curves
    // falling from 1 to 0 stand at 0.4.
    Frames(6);
    EXPECT_NEAR(child->transform().localEulerAngles().y, 54, 0.1f);
    EXPECT_NEAR(child->transform().localScale().x, 2.2f, 0.01f);
    EXPECT_NEAR(sprite->color().g, 0.4f, 0.01f);
    EXPECT_NEAR(sprite->alpha(), 0.4f, 0.01f);
    // Red has no track, so it must keep its value while green changes.
    EXPECT_EQ(sprite->color().r, 1);
    EXPECT_FALSE(flag->activeSelf()) << "hidden once the curve falls below one half";
}

TEST_F(AnimationTest, EventsCallNamedOperationsOncePerPassAtTheirMoments)
{
    auto* listener = object->AddComponent<Listener>();
    anim->SetPlayAutomatically(false);
    // The events are added out of order on purpose of the check: they must be heard by time.
    // Middle lies between two frames, at 0.45, so rounding can't move it to another frame.
    anim->AddClip(std::make_shared<AnimationClip>(
        AnimationClip("marked", 1, WrapMode::Loop).Event(1, "Finish").Event(0, "Begin").Event(0.45f, "Middle")));
    anim->Play("marked");
    // The clock stands at 0.4, then 0.9, then 1.1 and finally 1.5 seconds. The step to 1.1 crosses
    // the end of the first pass, and the last one crosses Middle of the second pass at 1.45.
    Frames(4);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin"}));
    Frames(5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Middle"}));
    Frames(2); // the end of one pass is the start of the next
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Middle", "Finish", "Begin"}));
    Frames(4);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Middle", "Finish", "Begin", "Middle"}))
        << "a looping clip marks every pass";
}

TEST_F(AnimationTest, AnEventNobodyAnswersIsLogged)
{
    // Must exist before the frames run, so that the messages reach it.
    Log::Capture log;
    anim->AddClip(std::make_shared<AnimationClip>(AnimationClip("lonely", 0.5f).Event(0.2f, "Nobody")));
    anim->Play("lonely");
    Frames(4);
    EXPECT_TRUE(log.Contains("Nobody"));
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(AnimationTest, CrossFadeBlendsFromOneClipToTheOther)
{
    anim->SetPlayAutomatically(false);
    // Both curves are flat, so the position shows the blend alone: equal weights give -10 * 0.5 +
    // 10 * 0.5 = 0.
    anim->AddClip(std::make_shared<AnimationClip>(
        AnimationClip("left", 1, WrapMode::Loop)
            .Track("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, -10, 1, -10))));
    anim->AddClip(std::make_shared<AnimationClip>(
        AnimationClip("right", 1, WrapMode::Loop)
            .Track("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 10, 1, 10))));
    anim->Play("left");
    Frames(1);
    EXPECT_NEAR(X(), -10, 0.01f);
    ASSERT_TRUE(anim->CrossFade("right", 1));
    Frames(5);
    EXPECT_NEAR(X(), 0, 0.01f) << "half-way through the fade";
    EXPECT_TRUE(anim->IsPlaying("left"));
    // Now 1.1 seconds into a fade of one second, so the old clip must have been stopped.
    Frames(6);
    EXPECT_NEAR(X(), 10, 0.01f);
    EXPECT_FALSE(anim->IsPlaying("left"));
    EXPECT_TRUE(anim->IsPlaying("right"));
}

TEST_F(AnimationTest, NormalisedTimeAndStop)
{
    anim->AddClip(Slide("slide", 0, 10, WrapMode::ClampForever));
    Frames(1); // plays automatically
    EXPECT_TRUE(anim->IsPlaying("slide"));
    anim->SetNormalizedTime("slide", 0.75f);
    // Read without running a frame in between, so setting the time has to move the object itself.
    EXPECT_NEAR(X(), 7.5f, 0.01f) << "applied at once";
    EXPECT_NEAR(anim->NormalizedTime("slide"), 0.75f, 1e-5f);
    // The clip goes from 0.75 to well past its end at 1, where ClampForever holds the last value
    // and still counts as playing.
    Frames(10);
    EXPECT_TRUE(anim->IsPlaying()) << "a held clip plays on at its end";
    EXPECT_NEAR(X(), 10, 0.01f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->NormalizedTime("slide"), 0);
}

TEST_F(AnimationTest, PausedGameStopsScaledClipsButNotUnscaledOnes)
{
    GameObject* panel = GameObject::Create("panel");
    auto* panelAnim = panel->AddComponent<Animation>();
    panelAnim->SetUnscaledTime(true);
    panelAnim->AddClip(Slide("slide", 0, 10));
    anim->AddClip(Slide("slide", 0, 10));
    // Both clips advance 0.1 seconds here. During the three paused frames only the panel goes on,
    // to 0.4 seconds, hence x is 1 for one and 4 for the other.
    Frames(1);
    Time::SetTimeScale(0);
    Frames(3);
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
    EXPECT_NEAR(X(), 1, 0.01f);
    EXPECT_NEAR(panel->transform().localPosition().x, 4, 0.01f);
}
