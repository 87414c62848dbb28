/*
 * Drives a sliding component frame by frame and compares the object's position with the eased path
 * from its start position to the place it held before the component was added. Finish callbacks
 * are counted alongside, because arrival and the callback fall on different frames. The fixture's
 * own host supplies the fixed frame length, so the curve can be evaluated at known times.
 */
#include "presentation/s_ShowObject.h"

#include "PresentationFixture.h"

using platform::Vector3;

namespace {

// Frames of a quarter second, so the slide's time lands on 1 exactly.
class ShowObjectTest : public PresentationTest {
protected:
    // Declared before the host that is built from it, since members are constructed in declaration
    // order.
    platform::HeadlessBackend quarters{0.25};
    platform::Host quarterHost{runtime, quarters};

    void Quarters(int count)
    {
        for (int i = 0; i < count; ++i) quarterHost.RunFrame();
    }
};

TEST_F(ShowObjectTest, SlidesFromTheStartToWhereItWasPlacedThenFinishesOnTheNextFrame)
{
    auto* object = Make("panel");
    object->transform().SetLocalPosition({4, 2, 1});
    auto* show = object->AddComponent<s_ShowObject>();
    show->startPos = {0, -2, 1};
    show->animCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    int finished = 0;
    show->onFinish.emplace_back([&finished] { ++finished; });

    // The component is never told its target: it has to take it from the transform set above.
    const Vector3 from = show->startPos, to{4, 2, 1};
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Quarters(1);
        const Vector3 expected = Vector3::Lerp(from, to, show->animCurve.Evaluate(t));
        EXPECT_NEAR(object->transform().localPosition().x, expected.x, 1e-5f) << t;
        EXPECT_NEAR(object->transform().localPosition().y, expected.y, 1e-5f) << t;
        EXPECT_EQ(finished, 0) << t;
    }
    EXPECT_TRUE(Awake());
    Quarters(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Awake()) << "at rest once it has arrived";
    Quarters(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object->transform().localPosition(), to);
}

TEST_F(ShowObjectTest, AnInactiveObjectWaitsAndAnotherKindOnlyFinishes)
{
    auto* object = Make("panel");
    object->transform().SetLocalPosition({1, 1, 0});
    object->SetActive(false);
    auto* show = object->AddComponent<s_ShowObject>();
    // With this kind the object must stay at (1, 1, 0), yet the callback still fires once.
    show->Kind = static_cast<TShowKind>(1);
    int finished = 0;
    show->onFinish.emplace_back([&finished] { ++finished; });
    Quarters(2);
    EXPECT_EQ(finished, 0);
    object->SetActive(true);
    Quarters(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object->transform().localPosition(), (Vector3{1, 1, 0}));
}

} // namespace
