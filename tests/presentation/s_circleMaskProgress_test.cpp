/*
 * Sets progress on a ring and reads the rotation it gives to a separate mask object. The stored
 * value and the mask's angles are checked together, since both depend on the same clamping.
 */
#include "presentation/s_circleMaskProgress.h"

#include "PresentationFixture.h"
#include "platform/math/Mathf.h"

#include <vector>

namespace {

TEST_F(PresentationTest, TheRingTurnsItsMaskAcrossTheRangeByTheClampedProgress)
{
    auto* ring = Make("ring");
    // The mask takes x 20 and y 10 from the ring, but the ring's own z of 70 must not show.
    ring->transform().SetLocalEulerAngles({20, 10, 70});
    auto* mask = Make("mask");
    auto* progress = ring->AddComponent<s_circleMaskProgress>();
    progress->maskObjTr = &mask->transform();
    progress->rotationRange = {90, 270};
    struct Case {
        float set, stored, z;
    };
    // The angle is 90 + 180 * progress, so 0.5 gives 180, while 1.7 is stored as 1 and gives 270.
    for (const Case& c : std::vector<Case>{{0, 0, 90}, {0.5f, 0.5f, 180}, {1, 1, 270}, {1.7f, 1, 270}, {-2, 0, 90}}) {
        progress->SetProgress(c.set);
        EXPECT_EQ(progress->Progress(), c.stored);
        const auto angles = mask->transform().eulerAngles();
        EXPECT_NEAR(platform::Mathf::DeltaAngle(angles.z, c.z), 0, 1e-3f) << c.set;
        EXPECT_NEAR(platform::Mathf::DeltaAngle(angles.x, 20), 0, 1e-3f);
        EXPECT_NEAR(platform::Mathf::DeltaAngle(angles.y, 10), 0, 1e-3f);
    }
    progress->maskObjTr = nullptr;
    progress->SetProgress(0.25f); // with no mask only the value changes
    EXPECT_EQ(progress->Progress(), 0.25f);
}

} // namespace
