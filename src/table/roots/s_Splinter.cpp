/*
 * Flies one splinter along a curve for a second, then destroys it. Fly cuts it loose from its
 * burst and starts IFly, which picks the path once and follows it frame by frame.
 */
#include "table/roots/s_Splinter.h"

#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace {
// Degrees turned over the whole flight.
constexpr float kTurn = 150;
} // namespace

void s_Splinter::Fly()
{
    // Detached with its world pose kept, so the burst's removal doesn't take the splinter along.
    transform().SetParent(nullptr, true);
    StartRoutine(IFly());
}

platform::Routine s_Splinter::IFly()
{
    const platform::Vector3 a = transform().position();
    const platform::Vector3 b = a + platform::Vector3{platform::Random::Range(middlePoint_min.x, middlePoint_max.x),
                                                      platform::Random::Range(middlePoint_min.y, middlePoint_max.y), 0};
    // The end lies straight below the middle point: from (1, 0) with a drawn offset of (2, 3), b
    // is (3, 3) and c is (3, -15).
    const platform::Vector3 c{b.x, a.y - fallDepth, a.z};
    const platform::Vector3 angles = transform().eulerAngles();
    // Flying right gives -150 degrees, flying left 150.
    const float turn = kTurn * platform::Mathf::Sign(a.x - b.x);
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        transform().SetPosition(F::AS_BezierCurve(a, b, c, t));
        transform().SetEulerAngles({angles.x, angles.y, angles.z + turn * t});
        co_await platform::NextFrame{};
    }
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForSplinterAnimFinished);
    platform::Destroy(&gameObject());
}
