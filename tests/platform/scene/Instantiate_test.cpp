/*
 * Checks building objects from a template: a function that fills in a root object and may create
 * children below it. The tests cover when Awake runs, where the copy is placed and what an empty
 * template gives.
 */
#include "SceneFixture.h"

#include "platform/io/Log.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

struct Wheel : Component {};

// Looks for the wheel below it in Awake, as the templates' components do.
struct Cart : Component {
    Wheel* wheel = nullptr;
    void Awake() override { wheel = GetComponentInChildren<Wheel>(); }
};

// The cart is added before the axle and wheel exist, so an Awake run straight from AddComponent
// would find no wheel.
const Template kCart("cart", [](GameObject& root) {
    root.AddComponent<Cart>();
    root.transform().SetLocalPosition({0, 0, 7});
    GameObject* axle = GameObject::Create("axle", &root.transform());
    axle->transform().SetLocalPosition({1, 0, 0});
    axle->AddComponent<Wheel>();
});

using InstantiateTest = SceneTest;

TEST_F(InstantiateTest, AwakeRunsWhenTheWholeTreeIsBuilt)
{
    GameObject* cart = Instantiate(kCart);
    EXPECT_EQ(cart->name(), "cart");
    auto* c = cart->GetComponent<Cart>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->wheel, cart->GetComponentInChildren<Wheel>());
    EXPECT_NE(c->wheel, nullptr);
    // With no position given, the one set by the template stays.
    EXPECT_EQ(cart->transform().localPosition(), (Vector3{0, 0, 7}));
}

TEST_F(InstantiateTest, PlacedAtAWorldPositionAndRotationUnderAParent)
{
    GameObject* table = GameObject::Create("table");
    table->transform().SetLocalPosition({10, 0, 0});
    table->transform().SetLocalEulerAngles({0, 0, 90});
    // Position and rotation are in world space even with a parent, and they replace the template's
    // own position.
    GameObject* cart = Instantiate(kCart, {2, 3, 0}, Quaternion::Euler(0, 0, 45), &table->transform());
    EXPECT_EQ(cart->transform().parent(), &table->transform());
    const Vector3 p = cart->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 3, 1e-4f);
    EXPECT_NEAR(cart->transform().eulerAngles().z, 45, 1e-3f);
    // 45 degrees in the world below a parent at 90 is -45 locally, read back as 315.
    EXPECT_NEAR(cart->transform().localEulerAngles().z, 315, 1e-3f);
}

TEST_F(InstantiateTest, AnEmptyTemplateGivesNothing)
{
    Log::Capture log;
    EXPECT_EQ(Instantiate(Template{}), nullptr);
    EXPECT_TRUE(log.Contains("empty template", LogLevel::Error));
    // The failed call leaves no half-built object in the scene.
    EXPECT_TRUE(runtime.activeScene().roots().empty());
}

} // namespace
