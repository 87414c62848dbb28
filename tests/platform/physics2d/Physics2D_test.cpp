/*
 * Tests point queries against box colliders: the area a box covers as its transform changes, the
 * order of overlapping hits, and which colliders take part at all. The fixture keeps a live
 * Runtime and a table of draw orders, and its resolver answers from that table. A test therefore
 * sets an object's order by writing an entry, without a renderer. Box makes the object and its
 * collider in one call.
 */
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <gmock/gmock.h>

#include <map>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::map<const GameObject*, DrawOrder> orders;

    void SetUp() override
    {
        DrawOrdering::SetResolver([this](const GameObject& o) {
            const auto it = orders.find(&o);
            // Objects without an entry all get the default order, so they tie and hierarchy order
            // decides.
            return it == orders.end() ? DrawOrder{} : it->second;
        });
    }
    // The resolver holds a pointer to this fixture, so it has to be removed before the fixture
    // goes away.
    void TearDown() override { DrawOrdering::SetResolver(nullptr); }

    BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size = {1, 1}, Transform* parent = nullptr)
    {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
};

TEST_F(Physics2DTest, ABoxFollowsOffsetRotationAndScale)
{
    BoxCollider2D* box = Box("box", {2, 0}, {2, 1});
    box->offset = {0.5f, 0};
    // Covers x 1.5..3.5, y -0.5..0.5.
    EXPECT_TRUE(box->OverlapPoint({3.4f, 0.4f}));
    EXPECT_FALSE(box->OverlapPoint({1.4f, 0}));

    Transform& t = box->transform();
    // A quarter turn sends the offset (0.5, 0) to (0, 0.5), so the centre moves from (2.5, 0) to
    // (2, 0.5).
    t.SetLocalEulerAngles({0, 0, 90});
    // Turned: the offset points up, the long side runs along y: x 1.5..2.5, y -0.5..1.5.
    EXPECT_TRUE(box->OverlapPoint({2.4f, 1.4f}));
    EXPECT_FALSE(box->OverlapPoint({3.4f, 0}));

    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetLocalScale({2, 3, 1});
    t.SetParent(&holder->transform(), false);
    t.SetLocalEulerAngles({});
    t.SetLocalPosition({});
    // Offset scaled to (1, 0), size to 4 x 3: x -1..3, y -1.5..1.5.
    EXPECT_TRUE(box->OverlapPoint({2.9f, -1.4f}));
    EXPECT_FALSE(box->OverlapPoint({3.1f, 0}));
    const auto corners = box->WorldCorners();
    EXPECT_NEAR(corners[0].x, -1, 1e-5f);
    EXPECT_NEAR(corners[2].y, 1.5f, 1e-5f);

    // Zero width leaves a line without area. The point (0, 0) lies on that line and must still
    // miss.
    holder->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

TEST_F(Physics2DTest, ThePointQueryPutsTheTopmostFirstAndSkipsDeadColliders)
{
    BoxCollider2D* back = Box("back", {0, 0}, {4, 4});
    BoxCollider2D* card = Box("card", {0.5f, 0});
    BoxCollider2D* later = Box("later", {0, 0});
    BoxCollider2D* grouped = Box("grouped", {0, 0.2f});
    BoxCollider2D* child = Box("child", {0, 0}, {1, 1}, &back->transform());
    BoxCollider2D* away = Box("away", {5, 5});
    // Every box but "away" covers (0.1, 0.1): card spans x 0..1 and grouped spans y -0.3..0.7.
    // Grouped wins on group 1 in spite of its order of -100.
    orders[&card->gameObject()] = {0, 10};
    orders[&grouped->gameObject()] = {1, -100};

    // Group first, then sorting order, then hierarchy order (later is above; a child is
    // after its parent).
    EXPECT_THAT(Physics2D::OverlapPointAll({0.1f, 0.1f}), ElementsAre(grouped, card, later, child, back));

    card->SetEnabled(false);
    later->gameObject().SetActive(false);
    back->gameObject().SetActive(false); // takes the child with it
    EXPECT_THAT(Physics2D::OverlapPointAll({0.1f, 0.1f}), ElementsAre(grouped));
    EXPECT_THAT(Physics2D::OverlapPointAll({9, 9}), IsEmpty());
    // Only grouped and away still count. Card is off by its own switch, later and back by their
    // objects, and child by its parent.
    EXPECT_EQ(Physics2D::liveColliderCount(), 2u);

    card->SetEnabled(true);
    Destroy(&grouped->gameObject()); // outside a frame: at once
    std::vector<BoxCollider2D*> hits;
    Physics2D::OverlapPointAll({0.1f, 0.1f}, hits);
    EXPECT_THAT(hits, ElementsAre(card));
    EXPECT_THAT(Physics2D::OverlapPointAll({5, 5}), ElementsAre(away));
}

TEST_F(Physics2DTest, AColliderAddedWhileItsObjectIsDestroyedLeavesNoTrace)
{
    // Adds a collider while its object is already going away. If that collider stayed registered,
    // later queries would reach a dead object.
    struct Mourner : Component {
        void OnDestroy() override { gameObject().AddComponent<BoxCollider2D>(); }
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Mourner>();
    Destroy(o);
    EXPECT_EQ(Physics2D::liveColliderCount(), 0u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
}

TEST_F(Physics2DTest, SiblingOrderDecidesBetweenEqualOrders)
{
    BoxCollider2D* first = Box("first", {0, 0});
    BoxCollider2D* second = Box("second", {0, 0});
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), ElementsAre(second, first));
    // Both boxes have the default order, so moving second to the front of the sibling list puts it
    // underneath.
    second->transform().SetAsFirstSibling();
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), ElementsAre(first, second));
}

} // namespace
