/*
 * Checks how transforms combine along the parent chain and how the tree itself is edited:
 * reparenting, sibling order, look-up by path and inherited activity. The tests share a moved,
 * turned and scaled parent, so a step left out or taken in the wrong order changes the expected
 * numbers. Comparisons of vectors allow for rounding in the float maths.
 */
#include "SceneFixture.h"

#include "platform/io/Log.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The parent is made by a member initialiser, which runs after the base fixture is constructed and
// before the test body. It is therefore the first root object in these tests.
class HierarchyTest : public SceneTest {
protected:
    // A parent at (1, 2, 0), turned 90 degrees about z, scaled by 2.
    GameObject* parent = [] {
        GameObject* p = GameObject::Create("parent");
        p->transform().SetLocalPosition({1, 2, 0});
        p->transform().SetLocalEulerAngles({0, 0, 90});
        p->transform().SetLocalScale({2, 2, 2});
        return p;
    }();
};

TEST_F(HierarchyTest, WorldValuesComeThroughTheParentChain)
{
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->transform().SetLocalEulerAngles({0, 0, 30});
    // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and shifts
    // by (1, 2, 0) to (1, 4, 0).
    ExpectNear(child->transform().position(), {1, 4, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 120, 1e-3f);
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});

    child->transform().SetPosition({5, 5, 1});
    ExpectNear(child->transform().position(), {5, 5, 1});
    ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({0.3f, -2, 4})),
               {0.3f, -2, 4});
    child->transform().SetEulerAngles({0, 0, 200});
    EXPECT_NEAR(child->transform().eulerAngles().z, 200, 1e-3f);
    // The parent's 90 degrees are taken off the 200 asked for.
    EXPECT_NEAR(child->transform().localEulerAngles().z, 110, 1e-3f);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldOrLocalPlacementAsAsked)
{
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({3, 3, 0});
    a->transform().SetLocalEulerAngles({0, 0, 10});
    a->transform().SetParent(&parent->transform());
    ExpectNear(a->transform().position(), {3, 3, 0});
    EXPECT_NEAR(a->transform().eulerAngles().z, 10, 1e-3f);
    ExpectNear(a->transform().lossyScale(), {1, 1, 1});
    // Keeping a world scale of 1 below a parent scaled by 2 needs a local scale of 0.5.
    ExpectNear(a->transform().localScale(), {0.5f, 0.5f, 0.5f});

    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world position changes to match.
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().localPosition(), {1, 0, 0});
    ExpectNear(b->transform().position(), {1, 4, 0});

    b->transform().SetParent(nullptr);
    EXPECT_EQ(b->transform().parent(), nullptr);
    ExpectNear(b->transform().position(), {1, 4, 0});
    // An object that leaves its parent goes to the end of the scene's roots.
    EXPECT_EQ(runtime.activeScene().roots().back().get(), b);
}

TEST_F(HierarchyTest, AnObjectCannotGoBelowItself)
{
    Log::Capture log;
    GameObject* child = GameObject::Create("child", &parent->transform());
    // This would close a loop, so it is refused with a logged error and both parent links stay as
    // they were.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_TRUE(log.Contains("below itself", LogLevel::Error));
}

TEST_F(HierarchyTest, SiblingIndexAndLookUpByName)
{
    Transform& p = parent->transform();
    GameObject* a = GameObject::Create("a", &p);
    GameObject* b = GameObject::Create("b", &p);
    GameObject* c = GameObject::Create("c", &p);
    GameObject::Create("deep", &b->transform());
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);

    // The order becomes c, a, b.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &c->transform());
    EXPECT_EQ(p.GetChild(1), &a->transform());
    // With three children the highest index is 2, so the order becomes c, b, a.
    a->transform().SetSiblingIndex(99); // clamped
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    a->transform().SetAsFirstSibling();
    EXPECT_EQ(a->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(p.GetChild(3), nullptr);

    EXPECT_EQ(p.Find("b"), &b->transform());
    // A path from the scene starts with the root's name; one from a transform starts with its
    // child's.
    EXPECT_EQ(&p.Find("b/deep")->gameObject(), runtime.activeScene().Find("parent/b/deep"));
    EXPECT_EQ(p.Find("b/none"), nullptr);
    // A bare name matches direct children only, not deeper ones.
    EXPECT_EQ(p.Find("deep"), nullptr);
    EXPECT_EQ(runtime.activeScene().Find("parent"), parent);

    GameObject* second = GameObject::Create("second");
    // Roots are siblings of each other, and the fixture's parent already holds index 0.
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(runtime.activeScene().roots().front().get(), second);
}

TEST_F(HierarchyTest, ActivityFollowsTheParentChain)
{
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* loose = GameObject::Create("loose");
    loose->SetActive(false);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is never switched off, so each result below comes from whichever parent
    // it has at the time.
    child->transform().SetParent(&loose->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    loose->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    child->transform().SetParent(&parent->transform());
    EXPECT_FALSE(child->activeInHierarchy());
}

} // namespace
