/*
 * Checks how the camera's half-height is fitted to the window so that a 19.2 by 10.8 world-unit
 * design area stays in view. The fixture feeds a window size through Input, then builds a main
 * camera, and the tests read the result back through the camera's view, the pure size formula or
 * the pointer's world position. The size has to be fed before the camera is built when no frames
 * are run; the last test instead lets a Host deliver resizes frame by frame to a camera that
 * already exists.
 */
#include "startup/s_Camera.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// Half extents, because an orthographic size is also half the visible height: a 16:9 window at
// size 5.4 shows exactly 9.6 to either side of the centre.
constexpr float kHalfDesignWidth = 9.6f;
constexpr float kHalfDesignHeight = 5.4f;

class CameraFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Statics::ResetAll();
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }

    // Plays a whole input frame holding just the resize, so no Host is needed to give the window a
    // size.
    static void ScreenOf(Vector2 pixels) { Input::BeginFrame(std::vector{InputEvent::ScreenResized(pixels)}); }

    // The main camera with its fit and both rects, as the game screen builds it.
    s_Camera* MakeCamera()
    {
        Instantiate(Template("Main Camera", [&](GameObject& object) {
            object.SetTag(std::string(platform::Camera::kMainTag));
            camera = object.AddComponent<Camera>();
            fit = object.AddComponent<s_Camera>();
            fit->sideRect = GameObject::Create("sideRect", &object.transform());
            fit->verticalRect = GameObject::Create("verticalRect", &object.transform());
        }));
        return fit;
    }

    // Lives as long as the test, and the pointer test hands the same one to its Host, so the
    // frames run there update the camera that MakeCamera built.
    Runtime runtime;
    // Both pointers are borrowed from the scene's object and overwritten by the next build; once
    // that object is destroyed they must not be used.
    Camera* camera = nullptr;
    s_Camera* fit = nullptr;
};

struct Window {
    const char* name;
    Vector2 pixels;
    bool sideShown;
    bool verticalShown;
};

TEST_F(CameraFitTest, DesignAreaLiesInsideEveryWindowShape)
{
    const Window windows[] = {
        {"16:9", {1920, 1080}, false, false}, {"16:10", {1920, 1200}, false, false}, {"4:3", {1024, 768}, false, false},
        {"9:16", {1080, 1920}, false, true},  {"21:9", {2560, 1080}, true, false},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ScreenOf(w.pixels);
        s_Camera* made = MakeCamera();
        const OrthoView view = camera->View();
        // The window's opposite corners give the visible world rectangle. At 1920x1200 the size is
        // 6, so high is (9.6, 6.0): no slack across, 0.6 above, and the smaller slack is the 0
        // expected below.
        const Vector2 low = view.ScreenToWorld({0, 0}, w.pixels);
        const Vector2 high = view.ScreenToWorld(w.pixels, w.pixels);
        EXPECT_LE(low.x, -kHalfDesignWidth + 1e-4f);
        EXPECT_LE(low.y, -kHalfDesignHeight + 1e-4f);
        EXPECT_GE(high.x, kHalfDesignWidth - 1e-4f);
        EXPECT_GE(high.y, kHalfDesignHeight - 1e-4f);
        // Fitted, not merely zoomed out: the design touches the window on one axis.
        EXPECT_NEAR(std::min(high.x - kHalfDesignWidth, high.y - kHalfDesignHeight), 0, 1e-3f);
        EXPECT_EQ(made->sideRect.get()->activeSelf(), w.sideShown);
        EXPECT_EQ(made->verticalRect.get()->activeSelf(), w.verticalShown);
        // Takes this camera away before the next shape builds another with the same main tag.
        Destroy(&made->gameObject());
    }
}

TEST_F(CameraFitTest, SizeHoldsTheDesignHeightUntilTheWidthNeedsMore)
{
    struct Case {
        float ratio;
        float size;
    };
    // The ratio is height over width, and the size is the larger of 5.4 and 9.6 times the ratio.
    // For 0.75 that is 7.2; for 0.42 the width would need only 4.03, so 5.4 stands.
    const Case cases[] = {
        {0.42f, 5.4f},   // wider than the design: its full height decides
        {0.5625f, 5.4f}, // the design's own shape
        {0.625f, 6.0f},  // 16:10: the full width decides
        {0.75f, 7.2f},
        {0.8f, 7.68f}, // the tall stretch alone (5.76) would still cut the sides
        {16.0f / 9.0f, 17.0667f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(s_Camera::OrthographicSizeFor(c.ratio), c.size, 1e-4f);
    }

    // Without a verticalRect the camera keeps the size it has.
    ScreenOf({1080, 1920});
    Instantiate(Template("Main Camera", [&](GameObject& object) {
        object.SetTag(std::string(platform::Camera::kMainTag));
        camera = object.AddComponent<Camera>();
        camera->SetOrthographicSize(3);
        object.AddComponent<s_Camera>();
    }));
    // A fit at 1080x1920 would have given 17.0667, so 3 remains only if none was applied.
    EXPECT_EQ(camera->orthographicSize(), 3);
}

// Watches where the pointer lands in the world, after the camera in frame order.
struct PointerWatcher : Component {
    std::vector<Vector2> world;
    void Update() override { world.push_back(Input::pointerWorld()); }
};

// Each frame resizes the window and moves the pointer together, so a position converted with the
// previous frame's fit would miss the expected corner.
TEST_F(CameraFitTest, PointerAtAWindowCornerFollowsTheRefitAfterAResize)
{
    HeadlessBackend backend;
    backend.At(1, InputEvent::ScreenResized({1920, 1080}));
    backend.At(1, InputEvent::PointerMoved({1920, 1080}));
    backend.At(2, InputEvent::ScreenResized({1080, 1920}));
    backend.At(2, InputEvent::PointerMoved({1080, 1920}));
    backend.At(3, InputEvent::ScreenResized({2560, 1080}));
    backend.At(3, InputEvent::PointerMoved({0, 0}));
    Host host(runtime, backend);
    Camera::InstallPointerConversion();
    ScreenOf({1920, 1080});
    MakeCamera();
    auto* watcher = GameObject::Create("watcher")->AddComponent<PointerWatcher>();

    host.Run(3);
    ASSERT_EQ(watcher->world.size(), 3u);
    // Frame 2 is 1080x1920, where 9.6 * 16/9 gives a half-height of 17.0667. Frame 3 is 2560x1080
    // with half-height 5.4 and half-width 5.4 * 2560/1080 = 12.8; pixel (0, 0) is the lower left,
    // hence both signs.
    const Vector2 expected[] = {{9.6f, 5.4f}, {9.6f, 17.0667f}, {-12.8f, -5.4f}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(watcher->world[k].x, expected[k].x, 1e-3f);
        EXPECT_NEAR(watcher->world[k].y, expected[k].y, 1e-3f);
    }
    // The rects follow the last resize too: frame 2 was a tall window, so the vertical one must
    // have been switched off again.
    EXPECT_TRUE(fit->sideRect.get()->activeSelf());
    EXPECT_FALSE(fit->verticalRect.get()->activeSelf());
}

} // namespace
