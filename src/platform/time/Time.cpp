/*
 * Advances a scaled and an unscaled clock by a frame's length plus the rest before it; only the
 * scaled frame length is capped.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

void Time::BeginFrame(double realSeconds, double restedSeconds)
{
    const double real = std::max(realSeconds, 0.0);
    const double rested = std::max(restedSeconds, 0.0);
    unscaledDeltaTime_ = static_cast<float>(real);
    deltaTime_ = std::min(static_cast<float>(real), kMaxDeltaTime) * timeScale_;
    // At scale 0.5, a 1 s frame after a 2 s rest adds 1/6 + 1 s.
    time_ += deltaTime_ + rested * timeScale_;
    unscaledTime_ += real + rested;
    ++frameCount_;
}

void Time::Reset()
{
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

} // namespace platform
