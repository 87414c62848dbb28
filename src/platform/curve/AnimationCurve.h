#pragma once

#include <initializer_list>
#include <vector>

namespace platform {

// One key of a curve: the value at a time, with the slopes arriving at (in) and leaving (out)
// the key, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys, evaluated as a cubic Hermite spline per interval: the left key's out
// tangent and the right key's in tangent, each scaled by the interval's length. An infinite
// tangent on either side makes the interval a step that holds the left key's value. Before
// the first key and after the last the curve holds the end value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts the key in time order (after keys of the same time); returns its index.
    std::size_t AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    std::size_t Length() const { return keys.size(); }

    // A straight line between the two points (both tangents the line's slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the two points: flat (zero tangents) at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> keys;
};

} // namespace platform
