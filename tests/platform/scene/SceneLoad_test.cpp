/*
 * Checks when a change of scene takes effect and what survives it. Outside a frame LoadScene
 * switches at once; asked for from Update it waits until the frame ends, and a background load is
 * spread over several frames. The fixture registers scenes whose builders fill them on the switch,
 * and a component that runs a given action from inside a frame. Marked objects move into the new
 * scene while the old scene's others are destroyed.
 */
#include "SceneFixture.h"

#include "platform/io/Log.h"
#include "platform/scene/Ref.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class SceneLoadTest : public SceneTest {
protected:
    Journal journal = NewJournal();

    void SetUp() override
    {
        runtime.RegisterScene("Map", [](Scene&) { GameObject::Create("map")->AddComponent<Counter>(); });
        // The entry written here, before anything is created, shows in the journal when the scene
        // was built relative to its callbacks.
        runtime.RegisterScene("Menu", [this](Scene& scene) {
            journal->push_back("building " + scene.name());
            GameObject::Create("menu")->AddComponent<Probe>(journal, "menu");
        });
    }

    // Asks for a change of scene from inside a frame, as game code does.
    struct Changer : Component {
        std::function<void()> action;
        void Update() override
        {
            // The action is taken out before it is called, so it runs once although Update comes
            // every frame.
            if (action) std::exchange(action, nullptr)();
        }
    };
    Changer* changer = nullptr;
};

TEST_F(SceneLoadTest, ASceneChangeHappensAtTheEndOfTheFrameAndKeepsMarkedObjects)
{
    runtime.LoadScene("Map"); // outside a frame: at once
    EXPECT_EQ(runtime.activeSceneName(), "Map");
    GameObject* common = GameObject::Create("common");
    auto* counter = common->AddComponent<Counter>();
    GameObject* fader = GameObject::Create("fader", &common->transform());
    runtime.KeepAcrossScenes(*fader); // keeps its root
    changer = common->AddComponent<Changer>();
    GameObject* mapObject = runtime.activeScene().Find("map");
    ASSERT_NE(mapObject, nullptr);
    Ref<GameObject> mapRef = mapObject;
    Frames();

    changer->action = [this] { runtime.LoadScene("Menu"); };
    Frames();
    EXPECT_EQ(runtime.activeSceneName(), "Menu");
    EXPECT_FALSE(mapRef);
    // The pointers are the ones from before the change: kept objects are moved over, not built
    // again.
    EXPECT_EQ(runtime.activeScene().Find("common"), common);
    EXPECT_EQ(runtime.activeScene().Find("common/fader"), fader);
    EXPECT_EQ(&common->scene(), &runtime.activeScene());
    // There is no Start yet, because the scene was built after this frame's updates were over.
    EXPECT_THAT(*journal, ElementsAre("building Menu", "menu:Awake", "menu:OnEnable"));

    const int before = counter->updates;
    Frames();
    // Exactly one more: the kept component is neither lost from the updates nor entered twice.
    EXPECT_EQ(counter->updates, before + 1);
}

TEST_F(SceneLoadTest, BackgroundLoadReportsProgressOverItsFrames)
{
    changer = GameObject::Create("changer")->AddComponent<Changer>();
    runtime.KeepAcrossScenes(changer->gameObject());
    Frames();
    std::shared_ptr<const SceneLoad> load;
    changer->action = [&] { load = runtime.LoadSceneAsync("Menu"); };

    std::vector<float> progress;
    for (int i = 0; i < Runtime::kBackgroundLoadFrames; ++i) {
        EXPECT_NE(runtime.activeSceneName(), "Menu");
        Frames();
        // The action fills load during the first frame, so it is still null before that.
        ASSERT_TRUE(load);
        progress.push_back(load->progress());
    }
    // Each frame adds a quarter. The frame that makes the request already counts, and the switch
    // comes with the fourth, since the check at the top of the loop still sees the old scene.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(runtime.activeSceneName(), "Menu");
    EXPECT_EQ(load->sceneName(), "Menu");
}

TEST_F(SceneLoadTest, ASceneThatMovesOnAsSoonAsItWakesSwitchesAtTheNextFrame)
{
    struct MoveOn : Component {
        // Runs while LoadScene is still building "First", so this nested request has to wait or it
        // would tear down a half-built scene.
        void Awake() override { Runtime::Current().LoadScene("Menu"); }
    };
    runtime.RegisterScene("First", [](Scene&) { GameObject::Create("loader")->AddComponent<MoveOn>(); });
    runtime.LoadScene("First");
    EXPECT_EQ(runtime.activeSceneName(), "First");
    EXPECT_NE(runtime.activeScene().Find("loader"), nullptr);
    Frames();
    EXPECT_EQ(runtime.activeSceneName(), "Menu");
    EXPECT_EQ(runtime.activeScene().Find("loader"), nullptr);
    // Start, Update and LateUpdate are here after a single frame, so the waiting change was made
    // before that frame's updates, unlike one asked for during Update.
    EXPECT_THAT(*journal, ElementsAre("building Menu", "menu:Awake", "menu:OnEnable", "menu:Start", "menu:Update",
                                      "menu:LateUpdate"));
}

TEST_F(SceneLoadTest, AnUnknownSceneIsLoggedAndChangesNothing)
{
    Log::Capture log;
    runtime.LoadScene("Map");
    EXPECT_FALSE(runtime.LoadScene("Nowhere"));
    EXPECT_EQ(runtime.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("'Nowhere' is not registered", LogLevel::Error));
    // Had the failed requests left a change waiting, this frame would carry it out.
    Frames();
    EXPECT_EQ(runtime.activeSceneName(), "Map");
    EXPECT_NE(runtime.activeScene().Find("map"), nullptr);
}

} // namespace
