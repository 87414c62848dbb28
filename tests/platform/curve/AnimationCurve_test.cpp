/*
 * Checks curve evaluation against values worked out by hand, then checks that keys are kept sorted
 * by time. A table of cases runs through one loop, covering smooth intervals, infinite tangents,
 * times outside the keys, NaN and curves with no key or one. The second test adds keys out of
 * order and evaluates between them.
 */
#include "platform/curve/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::AnimationCurve;
using platform::Keyframe;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

} // namespace

TEST(AnimationCurve, EvaluatesHandComputedValues)
{
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Interval of length 2: the tangents count twice.
    const AnimationCurve scaled{{1, 2, 0, 4}, {3, 6, 0, 0}};
    // Keys read as time, value, in tangent, out tangent. An infinity multiplied into the cubic
    // would give infinity or NaN, so such an interval has to be handled as a hold.
    const AnimationCurve step{{0, 1, 0, kInf}, {1, 5, 0, 0}, {2, 3, 0, 0}};
    const AnimationCurve steepRight{{0, 0, 0, 0}, {1, 0, -kInf, 0}};
    const Case cases[] = {
        {"line at a quarter", linear, 0.25f, 0.25f},
        {"line at three quarters", linear, 0.75f, 0.75f},
        {"ease: 3s^2 - 2s^3 at a quarter", ease, 0.25f, 0.15625f},
        {"ease midpoint", ease, 0.5f, 0.5f},
        {"ease at 0.9", ease, 0.9f, 0.972f},
        {"tangents scaled by the interval", scaled, 2.0f, 5.0f},
        // 0.84375 * 2 + 0.140625 * 2 * 4 + 0.15625 * 6
        {"tangents scaled, at a quarter", scaled, 1.5f, 3.75f},
        {"infinite out tangent holds the left value", step, 0.999f, 1.0f},
        {"step reaches the next key", step, 1.0f, 5.0f},
        {"after a step the next interval is smooth", step, 1.5f, 4.0f},
        {"infinite in tangent is a step too", steepRight, 0.5f, 0.0f},
        {"clamped before the first key", scaled, -10.0f, 2.0f},
        {"clamped after the last key", scaled, 10.0f, 6.0f},
        {"NaN time gives the first key", scaled, std::nanf(""), 2.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"one key", AnimationCurve{{0.3f, 7, 1, 1}}, 0.9f, 7.0f},
        {"a line with equal times is one key", AnimationCurve::Linear(1, 4, 1, 9), 2.0f, 4.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStayInTimeOrder)
{
    AnimationCurve curve{{1, 10, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    // The result is the index of the new key after sorting: 0.5 lands between 0 and 1, so 1.
    EXPECT_EQ(curve.AddKey({0.5f, 20, 0, 0}), 1u);
    EXPECT_EQ(curve.AddKey({2, 5, 0, 0}), 3u);
    ASSERT_EQ(curve.Length(), 4u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 20.0f);
    // Halfway between flat keys 10 and 5, which fails if the key at time 2 was put out of order.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7.5f);
}
