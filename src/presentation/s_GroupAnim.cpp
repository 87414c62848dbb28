/*
 * Gathers a set of transforms once, draws a phase, range and speed for each, then sways them every
 * frame around the pose they had at the start. The drawn values live in parallel vectors, where
 * index i stands for the object at tRs[i]. A transform that has gone is skipped but keeps its
 * slot, so the indices stay matched.
 */
#include "presentation/s_GroupAnim.h"

#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/targetObject.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 2 * platform::Mathf::kPi;

float Draw(TRange range)
{
    return platform::Random::Range(range.Min, range.Max);
}

// One step of a phase that wraps back to 0 at a full turn.
float Advance(float phase, float speed)
{
    phase += platform::Time::deltaTime() * speed;
    // The excess is dropped: 6.25 plus a step of 0.1 passes 6.283 and gives 0, where the sine is
    // nearly the same.
    return phase >= kTwoPi ? 0 : phase;
}

// Every transform below `tr`, depth first, inactive ones included.
void CollectBelow(const platform::Transform& tr, std::vector<platform::Ref<platform::Transform>>& found)
{
    for (const auto& child : tr.children()) {
        found.emplace_back(&child->transform());
        CollectBelow(child->transform(), found);
    }
}

} // namespace

void s_GroupAnim::Start()
{
    if (onlyTargetedObjects) {
        tRs.clear();
        for (auto* marked : GetComponentsInChildren<targetObject>(true)) tRs.emplace_back(&marked->transform());
    } else if (automate) {
        tRs.clear();
        CollectBelow(transform(), tRs);
    }
    count = static_cast<int>(tRs.size());
    for (const auto& ref : tRs) {
        rotateTimes.push_back(platform::Random::Range(0.0f, platform::Mathf::kPi));
        moveTimes.push_back(platform::Random::Range(0.0f, platform::Mathf::kPi));
        rotateRanges.push_back(Draw(rotateRange));
        rotateSpeeds.push_back(Draw(rotateSpeed));
        moveRangesX.push_back(Draw(moveRangeX));
        moveRangesY.push_back(Draw(moveRangeY));
        moveSpeeds.push_back(Draw(moveSpeed));
        const auto* tr = ref.get();
        // A gone reference still gets an entry, a default one, to keep the vectors in step with
        // tRs.
        startRotations.push_back(tr ? tr->localEulerAngles() : platform::Vector3{});
        startPositions.push_back(tr ? tr->localPosition() : platform::Vector3{});
    }
}

void s_GroupAnim::Update()
{
    for (std::size_t i = 0; i < tRs.size(); ++i) {
        auto* tr = tRs[i].get();
        if (!tr) continue;
        // The phase runs on while doRotate is off, so switching it on joins the wave midway.
        rotateTimes[i] = Advance(rotateTimes[i], rotateSpeeds[i]);
        if (doRotate) {
            // Built from the start angles, not the current ones, so the sway cannot add up over
            // frames.
            platform::Vector3 euler = startRotations[i];
            euler.z += std::sin(rotateTimes[i]) * rotateRanges[i];
            tr->SetLocalEulerAngles(euler);
        }
        moveTimes[i] = Advance(moveTimes[i], moveSpeeds[i]);
        if (doMove) {
            // One sine serves both axes, so the drift follows a straight line through the start
            // position.
            const float s = std::sin(moveTimes[i]);
            tr->SetLocalPosition(startPositions[i] + platform::Vector3{s * moveRangesX[i], s * moveRangesY[i], 0});
        }
    }
}
