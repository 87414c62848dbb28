/*
 * Pins down the order in which a component's callbacks arrive while its object is created,
 * activated, disabled and destroyed. Probes write each callback into one journal per test, the
 * test steps frames by hand, and the journal is compared as an exact sequence, so a missing or
 * extra callback fails as surely as a wrong order. Clearing the journal between steps limits an
 * expectation to what happened since. Destruction is also followed through Ref handles, which must
 * read null once their target is gone.
 */
#include "SceneFixture.h"

#include "platform/io/Log.h"
#include "platform/scene/Ref.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Creates a probed object "late" during its first Update.
class Spawner : public Probe {
public:
    using Probe::Probe;
    // Doubles as the once-only guard: while it is null the next Update creates the object,
    // afterwards Update only notes itself.
    GameObject* spawned = nullptr;

protected:
    void Update() override
    {
        // Noted before the creation, so "a:Update" stands in the journal ahead of "late:Awake".
        Probe::Update();
        if (!spawned) {
            spawned = GameObject::Create("late");
            // The new probe gets the same journal, so its callbacks and its creator's form one
            // sequence.
            spawned->AddComponent<Probe>(journal_, "late");
        }
    }
};

class LifecycleTest : public SceneTest {
protected:
    // googletest builds a new fixture for each test, so every test starts with an empty journal.
    Journal journal = NewJournal();
};

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndLateComponentsStartNextFrame)
{
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Spawner>(journal, "a");
    // No frame has run yet: on an active object both callbacks come from inside AddComponent.
    EXPECT_THAT(*journal, ElementsAre("a:Awake", "a:OnEnable"));
    journal->clear();

    Frames();
    // The late component wakes in the middle of a's Update, but gets no Start, Update or
    // LateUpdate in the frame that created it.
    EXPECT_THAT(*journal, ElementsAre("a:Start", "a:Update", "late:Awake", "late:OnEnable", "a:LateUpdate"));
    journal->clear();

    Frames();
    // Waiting Starts run before the first Update of the frame, so "late:Start" comes even before
    // the Update of the older "a".
    EXPECT_THAT(*journal, ElementsAre("late:Start", "a:Update", "late:Update", "a:LateUpdate", "late:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDeactivationCallsOnDisable)
{
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>(journal, "c");
    // The child's own flag stays true; the inactive parent alone makes it inactive in the
    // hierarchy.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(2);
    EXPECT_THAT(*journal, IsEmpty());

    parent->SetActive(true);
    // The delayed Awake and OnEnable arrive within SetActive, before another frame runs; Start
    // still waits for the frame.
    EXPECT_THAT(*journal, ElementsAre("c:Awake", "c:OnEnable"));
    journal->clear();
    Frames();
    EXPECT_THAT(*journal, ElementsAre("c:Start", "c:Update", "c:LateUpdate"));
    journal->clear();

    // The frame run between the two switches adds no entry, so OnDisable is followed directly by
    // OnEnable.
    parent->SetActive(false);
    Frames();
    parent->SetActive(true);
    Frames();
    // Awake and Start never repeat.
    EXPECT_THAT(*journal, ElementsAre("c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdate)
{
    GameObject* o = GameObject::Create("o");
    auto* probe = o->AddComponent<Probe>(journal, "p");
    Frames();
    journal->clear();
    // A whole frame passes while the probe is disabled, and nothing stands between OnDisable and
    // OnEnable.
    probe->SetEnabled(false);
    Frames();
    probe->SetEnabled(true);
    EXPECT_THAT(*journal, ElementsAre("p:OnDisable", "p:OnEnable"));
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryRef)
{
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    auto* probe = child->AddComponent<Probe>(journal, "p");
    // One Ref for the root, a descendant, a component and a transform: destroying the root has to
    // empty them all.
    Ref<GameObject> rootRef = root;
    Ref<GameObject> childRef = child;
    Ref<Probe> probeRef = probe;
    // Made from another Ref and typed as the base class, yet it must empty together with probeRef.
    Ref<Component> asComponent = probeRef;
    Ref<Transform> transformRef = &child->transform();
    Frames();
    journal->clear();

    // Destroyed from inside a frame: still there for the rest of it.
    struct Killer : Component {
        GameObject* target = nullptr;
        bool stillThere = false;
        void Update() override
        {
            if (!target) return;
            Destroy(target);
            Destroy(target); // a second call is harmless
            // The search goes from the target down to the probe on its child, so it succeeds only
            // if the whole tree is still intact after Destroy.
            stillThere = target->GetComponentInChildren<Probe>() != nullptr;
            // The object is gone once this frame ends, so a later Update must not use the pointer
            // again.
            target = nullptr;
        }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    Frames(); // the killer starts
    killer->target = root;
    Frames();

    EXPECT_TRUE(killer->stillThere);
    // One Update and LateUpdate pair for each of the two frames. In the second the probe still
    // gets its LateUpdate after the Destroy call, and only then OnDisable and OnDestroy.
    EXPECT_THAT(*journal,
                ElementsAre("p:Update", "p:LateUpdate", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"));
    EXPECT_EQ(rootRef.get(), nullptr);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_EQ(asComponent.get(), nullptr);
    EXPECT_EQ(transformRef.get(), nullptr);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(runtime.activeScene().Find("root"), nullptr);
    // Just the Killer is left; the transform of its object does not add to the count.
    EXPECT_EQ(runtime.componentCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject)
{
    GameObject* o = GameObject::Create("o");
    auto* probe = o->AddComponent<Probe>(journal, "p");
    Ref<Probe> ref = probe;
    Destroy(probe); // outside a frame: at once
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_THAT(*journal, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyFromACallbackBetweenFramesWaitsForTheNextFrame)
{
    // Destroys its own object as soon as it wakes.
    struct SelfDestruct : Probe {
        using Probe::Probe;
        void Awake() override
        {
            Probe::Awake();
            // AddComponent is still running here, so destroying at once would leave its caller
            // with dangling pointers to the object and the component.
            Destroy(&gameObject());
        }
    };
    GameObject* o = GameObject::Create("o");
    Ref<GameObject> ref = o;
    auto* c = o->AddComponent<SelfDestruct>(journal, "s");
    EXPECT_TRUE(ref); // still there for the caller that added it
    EXPECT_EQ(o->GetComponent<SelfDestruct>(), c);
    Frames();
    EXPECT_FALSE(ref);
    // OnEnable still follows the Awake that asked for the destruction. Start and Update are absent
    // although a frame has run, so the object goes before that frame's updates.
    EXPECT_THAT(*journal, ElementsAre("s:Awake", "s:OnEnable", "s:OnDisable", "s:OnDestroy"));
}

TEST_F(LifecycleTest, NeverAwakeComponentGetsNoOnDestroy)
{
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Probe>(journal, "p");
    Destroy(o);
    // The object was inactive throughout, so Awake never ran, and OnDestroy is given only to
    // components that have woken.
    EXPECT_THAT(*journal, IsEmpty());
}

TEST_F(LifecycleTest, ComponentsAreFoundBelowAndAboveAnObject)
{
    struct Mark : Component {};
    // The tree is root over a and b, with a1 below a. m1 sits on a1 and m2 on b, so switching a
    // off hides m1 from searches that skip inactive objects.
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    auto* m1 = a1->AddComponent<Mark>();
    auto* m2 = b->AddComponent<Mark>();
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Mark>(), m2);
    // With inactive objects included the search goes depth first: a's branch comes before b, so m1
    // is found before m2.
    EXPECT_EQ(root->GetComponentInChildren<Mark>(true), m1);
    EXPECT_THAT(root->GetComponentsInChildren<Mark>(), ElementsAre(m2));
    EXPECT_THAT(root->GetComponentsInChildren<Mark>(true), ElementsAre(m1, m2));
    auto* top = root->AddComponent<Mark>();
    // The upward search starts at the object itself, so b's own mark wins over the one on root.
    EXPECT_EQ(b->GetComponentInParent<Mark>(), m2);
    EXPECT_EQ(a1->GetComponentInParent<Mark>(), top); // a1 itself is inactive
    EXPECT_EQ(a1->GetComponentInParent<Mark>(true), m1);
    EXPECT_EQ(m2->GetComponent<Probe>(), nullptr);
}

// A plain TEST, because the fixture already holds a Runtime and the first check needs there to be
// none.
TEST(RuntimeTest, SceneObjectsNeedARuntimeAndOnlyOneExists)
{
    EXPECT_THROW(GameObject::Create("orphan"), std::logic_error);
    Runtime runtime;
    EXPECT_THROW(Runtime{}, std::logic_error);
}

} // namespace
