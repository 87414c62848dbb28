#pragma once

#include <cstdint>

namespace platform {

// Frame clock of the game. The host advances it once at the start of every frame; game code
// only reads it and sets the time scale. Scaled values stop while the time scale is 0;
// unscaled values always run with the real clock.
class Time {
public:
    // A long stall (loading, a dragged window) counts as at most this much scaled time.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    // Scaled seconds of this frame: min(frame time, kMaxDeltaTime) * timeScale.
    static float deltaTime() { return deltaTime_; }
    // Real seconds of this frame, not capped.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Scaled seconds since the start, summed frame by frame (and rest by rest).
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    // Negative scales make no sense for a clock and are taken as 0.
    static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    // Frames begun so far: 1 during the first frame.
    static std::int64_t frameCount() { return frameCount_; }

    // Starts a frame that took `realSeconds` (negative values count as 0). A rest before it
    // (the loop slept with nothing to do) moves both clocks on as the idle frames would have,
    // so timed waits fall due on time, but is no part of the frame time.
    static void BeginFrame(double realSeconds, double restedSeconds = 0);
    // Back to the values before the first frame, time scale 1.
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
};

} // namespace platform
