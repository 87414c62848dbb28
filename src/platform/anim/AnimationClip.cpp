/*
 * Builds a clip through chained calls, storing its curves as they come and keeping its events
 * sorted by time.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length > 0 ? length : 0), wrap_(wrap)
{
}

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    tracks_.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation)
{
    const AnimationEvent event{std::clamp(time, 0.0f, length_), std::move(operation)};
    // upper_bound finds the place after equal times, so ties keep the order they were added: 0.5
    // into {0.2, 0.5, 0.9} goes in at index 2.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, event);
    return *this;
}

} // namespace platform
