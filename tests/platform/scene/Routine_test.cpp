/*
 * Checks when routines owned by a component run, wait and stop. StartRoutine runs the body at once
 * up to its first wait, and each later frame resumes it, so a frame counter reads one more than
 * the frames stepped. Routines report through pointers to flags and counters held by the test. A
 * guard inside the coroutine shows that its frame was really destroyed, which a counter standing
 * still would not prove.
 */
#include "SceneFixture.h"

#include "platform/io/Log.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Sets its flag when the routine frame holding it is destroyed.
struct FrameGuard {
    // Points outside the coroutine frame, so the flag can still be read after that frame is gone.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

struct Holder : Component {};

// Loops for ever, so it ends only when something destroys its frame, and that runs the guard's
// destructor.
Routine CountFrames(int* count, bool* destroyed)
{
    FrameGuard guard{destroyed};
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

class RoutineTest : public SceneTest {
protected:
    // Create needs a live Runtime; the one in the base class is built before these members.
    GameObject* object = GameObject::Create("owner");
    Holder* owner = object->AddComponent<Holder>();
    int count = 0;
    bool destroyed = false;
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame)
{
    const RoutineHandle handle = owner->StartRoutine(CountFrames(&count, &destroyed));
    EXPECT_EQ(count, 1);
    Frames(3);
    // One step at the start and one for each of the three frames.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(handle.running());
}

TEST_F(RoutineTest, DeactivationStopsTheRoutineForGood)
{
    GameObject* child = GameObject::Create("child", &object->transform());
    auto* childOwner = child->AddComponent<Holder>();
    const RoutineHandle handle = childOwner->StartRoutine(CountFrames(&count, &destroyed));
    Frames();
    object->SetActive(false); // the parent: the child is deactivated with it
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.running());
    object->SetActive(true);
    Frames(3);
    // One step at the start and one in the frame before deactivation. The three frames after
    // reactivation add nothing, so the routine was ended, not suspended.
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunning)
{
    owner->StartRoutine(CountFrames(&count, &destroyed));
    owner->SetEnabled(false);
    Frames(2);
    // The start and two frames give 3: a disabled component loses its Update but not its routines.
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, DestructionStopsTheRoutineAtTheEndOfTheFrame)
{
    const RoutineHandle handle = owner->StartRoutine(CountFrames(&count, &destroyed));
    Destroy(object); // outside a frame: at once
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.running());

    GameObject* other = GameObject::Create("other");
    int otherCount = 0;
    bool otherDestroyed = false;
    other->AddComponent<Holder>()->StartRoutine(CountFrames(&otherCount, &otherDestroyed));
    struct Killer : Component {
        GameObject* target = nullptr;
        // Clearing target while passing it on asks for the destruction once. In the other frames
        // Destroy receives null and has to accept it.
        void Update() override { Destroy(std::exchange(target, nullptr)); }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    Frames();
    killer->target = other;
    Frames();
    EXPECT_TRUE(otherDestroyed);
    // Read after the destroying frame, so a step the routine may still have taken during that
    // frame is already included.
    const int stoppedAt = otherCount;
    Frames(2);
    EXPECT_EQ(otherCount, stoppedAt);
    // Covers both halves of the test: neither the first owner's routine nor the second's is still
    // registered.
    EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine)
{
    Log::Capture log;
    object->SetActive(false);
    const RoutineHandle handle = owner->StartRoutine(CountFrames(&count, &destroyed));
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(count, 0);
    // The body never began, so no guard was built and dropping the routine leaves the flag alone.
    EXPECT_TRUE(destroyed == false);
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Warning));
}

Routine Stopper(Component* owner, RoutineHandle* self, bool* destroyed, int* resumed)
{
    FrameGuard guard{destroyed};
    // StartRoutine runs the body before it returns, so the caller's handle is still empty here.
    // Waiting one frame lets the assignment happen before *self is read.
    co_await NextFrame{};
    owner->StopRoutine(*self); // stops itself while it runs: its frame goes once it waits
    co_await NextFrame{};
    ++*resumed;
}

TEST_F(RoutineTest, ARoutineMayStopItself)
{
    RoutineHandle handle;
    int resumed = 0;
    handle = owner->StartRoutine(Stopper(owner, &handle, &destroyed, &resumed));
    Frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatOwner)
{
    // A second component on the same object, which shows that routines are stopped by component
    // and not by object.
    auto* other = object->AddComponent<Holder>();
    int otherCount = 0;
    bool otherDestroyed = false;
    owner->StartRoutine(CountFrames(&count, &destroyed));
    other->StartRoutine(CountFrames(&otherCount, &otherDestroyed));
    owner->StopAllRoutines();
    Frames(2);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(count, 1);
    // The start and two frames give 3, while the stopped routine stays at its first step.
    EXPECT_EQ(otherCount, 3);
    // Stopped here, while the flag its frame sets on the way out still exists.
    other->StopAllRoutines();
    EXPECT_TRUE(otherDestroyed);
}

Routine WaitScaled(float seconds, bool* done)
{
    co_await Seconds{seconds};
    *done = true;
}

Routine WaitReal(float seconds, bool* done)
{
    co_await RealSeconds{seconds};
    *done = true;
}

TEST_F(RoutineTest, ScaledWaitsStopWhilePausedRealWaitsDoNot)
{
    bool scaled = false, real = false;
    Time::SetTimeScale(0);
    owner->StartRoutine(WaitScaled(0.5f, &scaled));
    owner->StartRoutine(WaitReal(0.5f, &real));
    // At 60 frames a second half a second is 30 frames. After 29 the wait must still hold and
    // after 31 it must be over; the frame left on either side absorbs rounding.
    Frames(29);
    EXPECT_FALSE(real);
    Frames(2);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // The pause used up none of the scaled half second, so the full 30 frames are counted from
    // here.
    Time::SetTimeScale(1);
    Frames(29);
    EXPECT_FALSE(scaled);
    Frames(2);
    EXPECT_TRUE(scaled);
}

Routine Child(std::vector<std::string>* steps, bool fail)
{
    steps->push_back("child begins");
    co_await NextFrame{};
    co_await NextFrame{};
    if (fail) throw std::runtime_error("broken child");
    steps->push_back("child ends");
}

Routine Parent(std::vector<std::string>* steps, bool fail)
{
    steps->push_back("parent begins");
    try {
        // An exception leaving the child comes out of this co_await, so an ordinary catch handles
        // it.
        co_await Child(steps, fail);
    } catch (const std::exception& e) {
        steps->push_back(std::string("caught ") + e.what());
    }
    steps->push_back("parent goes on at frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideTheCaller)
{
    std::vector<std::string> steps;
    owner->StartRoutine(Parent(&steps, false));
    Frames(2);
    // The child waits twice and ends in frame 2. The parent goes on in that same frame, with no
    // extra frame for the return.
    EXPECT_THAT(steps, ElementsAre("parent begins", "child begins", "child ends", "parent goes on at frame 2"));

    steps.clear();
    // The frame count runs on from 2, so the two waits of the second run end at frame 4.
    owner->StartRoutine(Parent(&steps, true));
    Frames(2);
    EXPECT_THAT(steps,
                ElementsAre("parent begins", "child begins", "caught broken child", "parent goes on at frame 4"));
}

Routine Throws()
{
    co_await NextFrame{};
    throw std::runtime_error("bad step");
}

TEST_F(RoutineTest, AnUncaughtErrorIsLoggedAndStopsOnlyThatRoutine)
{
    Log::Capture log;
    const RoutineHandle bad = owner->StartRoutine(Throws());
    owner->StartRoutine(CountFrames(&count, &destroyed));
    Frames(2);
    EXPECT_FALSE(bad.running());
    EXPECT_TRUE(log.Contains("bad step", LogLevel::Error));
    // The start and two frames give 3: the error thrown in the first of these frames did not hold
    // up the other routine of the same owner.
    EXPECT_EQ(count, 3);
}

} // namespace
