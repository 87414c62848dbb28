/*
 * Evaluates a curve through keyframes by cubic Hermite interpolation, holding the end values
 * outside the keys. The constructors and AddKey keep the keys sorted by time, which the binary
 * search in Evaluate relies on.
 */
#include "platform/curve/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b)
{
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) : AnimationCurve(std::vector<Keyframe>(list))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : keys(std::move(list))
{
    // Stable, so keys with equal times keep their given order, just as AddKey puts a new key after
    // its equals.
    std::stable_sort(keys.begin(), keys.end(), Earlier);
}

std::size_t AnimationCurve::AddKey(Keyframe key)
{
    auto index = std::upper_bound(keys.begin(), keys.end(), key, Earlier) - keys.begin();
    keys.insert(keys.begin() + index, key);
    return static_cast<std::size_t>(index);
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0;
    // Written so that a NaN time falls to the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave time strictly inside the range, so right is neither begin nor end,
    // and dt below is above zero.
    auto right = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *right;
    const Keyframe& a = *(right - 1);
    // An infinite tangent makes a step: the left value holds until the next key's time.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 10) with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero below, so one key with the start value remains.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0, 0}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0, 0}};
    return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

} // namespace platform
