/*
 * Checks which objects s_GroupAnim sways and how it turns and shifts them around their starting
 * pose. GroupAnimTest gives every object the same known pose, a test sets the public fields, and
 * the first frame fills tRs, count and the per-object wave lists, which all share one index. Later
 * frames advance those lists, and the tests compare them with the transforms.
 */
#include "presentation/s_GroupAnim.h"

#include "PresentationFixture.h"
#include "platform/math/Mathf.h"
#include "presentation/targetObject.h"

#include <cmath>
#include <string>
#include <vector>

using platform::GameObject;
using platform::Mathf::DeltaAngle;

namespace {

// A sway over: a marked child, an inactive child and its own child, each turned 30 degrees.
class GroupAnimTest : public PresentationTest {
protected:
    void SetUp() override
    {
        PresentationTest::SetUp();
        root = Make("root");
        marked = Make("marked", root);
        marked->AddComponent<targetObject>();
        hidden = Make("hidden", root);
        hidden->SetActive(false);
        below = Make("below", hidden);
        for (auto* o : {root, marked, hidden, below}) {
            o->transform().SetLocalEulerAngles({0, 0, 30});
            o->transform().SetLocalPosition({1, 2, 0});
        }
        sway = root->AddComponent<s_GroupAnim>();
    }
    // Follows each entry of tRs, so it is for lists whose objects are all still alive.
    std::vector<std::string> Swayed() const
    {
        std::vector<std::string> names;
        for (const auto& tr : sway->tRs) names.push_back(tr->gameObject().name());
        return names;
    }

    GameObject* root = nullptr;
    GameObject* marked = nullptr;
    GameObject* hidden = nullptr;
    GameObject* below = nullptr;
    s_GroupAnim* sway = nullptr;
};

TEST_F(GroupAnimTest, TheObjectsAreTheMarkedOnesTheSubtreeOrThePresetList)
{
    struct Case {
        bool automate;
        bool onlyTargeted;
        bool preset; // tRs set to the hidden child beforehand
        std::vector<std::string> swayed;
    };
    // The marked objects win over a preset list when onlyTargetedObjects is set, even with
    // automate off. The subtree search takes in inactive objects and leaves out the root.
    const std::vector<Case> cases{
        {true, false, false, {"marked", "hidden", "below"}},
        {true, true, false, {"marked"}},
        {false, true, true, {"marked"}},
        {false, false, true, {"hidden"}},
    };
    for (const auto& c : cases) {
        SetUp();
        sway->automate = c.automate;
        sway->onlyTargetedObjects = c.onlyTargeted;
        if (c.preset) sway->tRs = {&hidden->transform()};
        Frames(2);
        EXPECT_EQ(Swayed(), c.swayed) << c.automate << c.onlyTargeted;
        EXPECT_EQ(sway->count, static_cast<int>(c.swayed.size()));
        EXPECT_EQ(root->transform().localEulerAngles().z, 30) << "the object itself never sways";
    }
}

TEST_F(GroupAnimTest, EachObjectTurnsAndDriftsOnItsOwnWave)
{
    sway->doMove = true;
    Frames(1);
    ASSERT_EQ(sway->count, 3);
    for (int frame = 0; frame < 400; ++frame) {
        // Copied before the frame, because the step below is worked out from the times as they
        // were.
        const std::vector<float> rotate = sway->rotateTimes, move = sway->moveTimes;
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& tr = *sway->tRs[i];
            const float r = std::fmod(rotate[i] + kFrame * sway->rotateSpeeds[i], 2 * platform::Mathf::kPi);
            // A phase that passes a full turn restarts at 0 and drops the remainder: 6.28 + 0.02
            // wraps to about 0.017, which is less than 6.28, so 0 is expected.
            EXPECT_NEAR(sway->rotateTimes[i], r > rotate[i] ? r : 0, 1e-4f);
            EXPECT_NEAR(DeltaAngle(30, tr.localEulerAngles().z), std::sin(sway->rotateTimes[i]) * sway->rotateRanges[i],
                        1e-3f);
            // One sine drives both axes, each with its own range, so an object drifts to and fro
            // along a straight line.
            const float s = std::sin(sway->moveTimes[i]);
            EXPECT_NEAR(tr.localPosition().x, 1 + s * sway->moveRangesX[i], 1e-5f);
            EXPECT_NEAR(tr.localPosition().y, 2 + s * sway->moveRangesY[i], 1e-5f);
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GE(sway->rotateRanges[i], 0.1f);
        EXPECT_LE(sway->rotateRanges[i], 0.15f);
        EXPECT_GE(sway->moveSpeeds[i], 1.5f);
        EXPECT_LE(sway->moveSpeeds[i], 2);
    }
}

TEST_F(GroupAnimTest, WithoutMovingOnlyTheTurnChangesAndLostObjectsAreSkipped)
{
    Frames(1);
    // The sway has already taken this object into its lists, so the following frames have to pass
    // over a lost entry.
    platform::Destroy(marked);
    Frames(30);
    EXPECT_EQ(hidden->transform().localPosition(), (platform::Vector3{1, 2, 0}));
    // The sway turns this child even though it is inactive.
    EXPECT_NE(hidden->transform().localEulerAngles().z, 30);
    EXPECT_TRUE(Awake());
    root->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Awake()) << "an inactive sway needs no frames";
}

} // namespace
