#include "platform/host/Application.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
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
    EXPECT_EQ(host.Run(), 4);
    EXPECT_TRUE(Application::quitRequested());

    HeadlessBackend scripted;
    scripted.QuitAfter(2);
    Host again(runtime, scripted);  // a new host forgets the earlier quit
    EXPECT_EQ(again.Run(100), 2);
}

} // namespace
