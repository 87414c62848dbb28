/*
 * Drives the frame loop with a headless backend, so that time and input come from a script and
 * frame counts are exact. Small components record what they see in their updates or routines, and
 * the tests compare those records with the frames run, drawn and rested. The later tests read the
 * runtime's demand for a next frame directly, which is what lets a resting loop skip frames. Each
 * test builds its runtime before the host and the objects.
 */
#include "platform/host/Application.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>

#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Notes the frames in which the primary button went down and up, and where.
struct ClickWatcher : Component {
    std::vector<std::int64_t> downs, ups;
    std::vector<Vector2> worldAt;
    // Frames count from 1, so the default 0 never asks to quit.
    std::int64_t quitAt = 0;
    void Update() override
    {
        if (Input::GetMouseButtonDown(MouseButton::Primary)) {
            downs.push_back(Time::frameCount());
            worldAt.push_back(Input::pointerWorld());
        }
        if (Input::GetMouseButtonUp(MouseButton::Primary)) ups.push_back(Time::frameCount());
        if (Time::frameCount() == quitAt) Application::Quit();
    }
};

// The click is scripted for frame 3 and its release shows in frame 4. The press in frame 7 has no
// release, so the button is still held after frame 10.
TEST(HostTest, RunsScriptedInputAtItsFramesWithAFixedFrameTime)
{
    Runtime runtime;
    HeadlessBackend backend(0.02);
    backend.Click(3, {1060, 440});
    backend.At(7, InputEvent::ButtonDown(MouseButton::Primary));
    Host host(runtime, backend);
    auto* watcher = GameObject::Create("watcher")->AddComponent<ClickWatcher>();

    EXPECT_EQ(host.Run(10), 10);
    EXPECT_THAT(watcher->downs, ElementsAre(3, 7));
    EXPECT_THAT(watcher->ups, ElementsAre(4));
    // With a 1920x1080 screen and 100 pixels a unit, (1060 - 960) / 100 is 1 and (440 - 540) / 100
    // is -1.
    EXPECT_EQ(watcher->worldAt[0], (Vector2{1, -1}));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Primary));
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);
    EXPECT_EQ(backend.framesDrawn(), 10);
}

TEST(HostTest, StopsWhenTheGameOrTheBackendAsks)
{
    Runtime runtime;
    HeadlessBackend backend;
    Host host(runtime, backend);
    GameObject::Create("watcher")->AddComponent<ClickWatcher>()->quitAt = 4;
    // The frame that calls Quit is still counted, so quitting in frame 4 gives 4.
    EXPECT_EQ(host.Run(), 4);
    EXPECT_TRUE(Application::quitRequested());

    HeadlessBackend scripted;
    scripted.QuitAfter(2);
    Host again(runtime, scripted); // a new host forgets the earlier quit
    EXPECT_EQ(again.Run(100), 2);
}

// Waits two seconds of game time once, noting when it woke and the frame time then.
struct Sleeper : Component {
    double wokeAt = 0;
    float wokeDelta = 0;
    void Start() override { StartRoutine(Nap()); }
    Routine Nap()
    {
        co_await Seconds{2};
        wokeAt = Time::time();
        wokeDelta = Time::deltaTime();
    }
};

// Reacts to the pointer: needs no frames of its own.
struct PointerReader : Component {
    int updates = 0;
    // Overriding Update would otherwise ask for a frame after each frame, and the loop could never
    // rest.
    void Awake() override { KeepAwake(false); }
    void Update() override { ++updates; }
};

// Nothing here asks for continuous frames: the sleeper has no Update and the reader opts out.
// Drawn and rested frames together make up the 400 steps of the script, 5 + 395.
TEST(HostTest, AtRestOnlyInputAndDueRoutinesRunFrames)
{
    Runtime runtime;
    HeadlessBackend backend;
    backend.SetResting(true);
    backend.At(300, InputEvent::PointerMoved({10, 10}));
    backend.QuitAfter(400);
    Host host(runtime, backend);
    auto* sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    auto* reader = GameObject::Create("reader")->AddComponent<PointerReader>();

    // The first frame, the routine's (2 s in) and the input's, each followed by one more.
    EXPECT_EQ(host.Run(), 5);
    EXPECT_EQ(reader->updates, 5);
    EXPECT_EQ(backend.framesDrawn(), 5);
    EXPECT_EQ(backend.framesRested(), 395);
    // Parked in the first frame, it wakes in the first frame two seconds on.
    const double parked = 1.0 / 60;
    EXPECT_GE(sleeper->wokeAt, parked + 2 - 1e-6);
    EXPECT_LT(sleeper->wokeAt, parked + 2 + 1.0 / 60);
    // The rest moved the clock on, not the frame time.
    EXPECT_FLOAT_EQ(sleeper->wokeDelta, 1.0f / 60);
    // The clock shows the last frame that ran, step 301, just after the input at 300. The rested
    // steps up to 400 do not show in it.
    EXPECT_NEAR(Time::time(), 301.0 / 60, 1e-6);
}

Routine WaitFrame()
{
    co_await NextFrame{};
}
Routine WaitEnd()
{
    co_await EndOfFrame{};
}
Routine WaitScaled()
{
    co_await Seconds{2};
}
Routine WaitReal()
{
    co_await RealSeconds{1};
}

// Takes a function rather than a routine because a finished coroutine cannot be awaited again;
// each turn needs a new one.
Routine Forever(Routine (*wait)())
{
    for (;;) co_await wait();
}

// Only owns the routine. Having no Update, it adds no demand of its own to the one under test.
struct Holder : Component {};

TEST(HostTest, TheNextFrameDemandFollowsTheWaitingRoutines)
{
    struct Case {
        const char* name;
        Routine (*wait)();
        float timeScale;
        bool now;
        double wakeIn;
    };
    const Case cases[] = {
        {"next frame", WaitFrame, 1, true, FrameDemand::kNever},
        {"end of frame", WaitEnd, 1, true, FrameDemand::kNever},
        {"scaled, half speed", WaitScaled, 0.5f, false, 4},
        {"scaled, paused", WaitScaled, 0, false, FrameDemand::kNever},
        {"real, paused", WaitReal, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        HeadlessBackend backend;
        Host host(runtime, backend);
        auto* holder = GameObject::Create("holder")->AddComponent<Holder>();
        host.RunFrame();
        host.RunFrame(); // the first frame's own demand has passed
        // Sets the baseline: without it, a true now below could come from the new object rather
        // than from the routine.
        EXPECT_FALSE(runtime.NextFrameDemand().now);
        Time::SetTimeScale(c.timeScale);
        holder->StartRoutine(Forever(c.wait));
        // No frame runs between starting the routine and this read, so the demand must already
        // reflect what it waits for.
        const FrameDemand demand = runtime.NextFrameDemand();
        EXPECT_EQ(demand.now, c.now);
        EXPECT_DOUBLE_EQ(demand.wakeIn, c.wakeIn);
    }
}

TEST(HostTest, AnUpdateKeepsTheLoopAwakeWhileItsComponentIsEnabled)
{
    Runtime runtime;
    HeadlessBackend backend;
    Host host(runtime, backend);
    auto* watcher = GameObject::Create("watcher")->AddComponent<ClickWatcher>();
    host.RunFrame();
    host.RunFrame();
    EXPECT_TRUE(runtime.NextFrameDemand().now);
    watcher->SetEnabled(false);
    // The demand is read after a further frame has run with the component disabled.
    host.RunFrame();
    EXPECT_FALSE(runtime.NextFrameDemand().now);
}

} // namespace
