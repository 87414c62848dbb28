#pragma once

#include "platform/host/Backend.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// Runs the game with no display: every frame lasts the same time and the input comes from a
// script of events at frame numbers (1 is the first frame). Nothing is drawn; Draw only counts.
// Resting, it waits as a window does, in whole frames: a frame with no scripted input and no
// demand from the runtime passes as rest, with no frame run; it still counts for At and
// QuitAfter. A rest that nothing can end (no script left, no timed routine, no QuitAfter)
// ends the run.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    // Delivers the event at the start of that frame, after any given earlier for it.
    void At(std::int64_t frame, InputEvent event) { script_[frame].push_back(std::move(event)); }
    // A primary click at a screen point: moved and pressed in `frame`, released in the next.
    void Click(std::int64_t frame, Vector2 pixels, MouseButton button = MouseButton::Primary);
    // Quits once this frame has run (0: never).
    void QuitAfter(std::int64_t frame) { quitAfter_ = frame; }

    void SetResting(bool rests) { rests_ = rests; }

    std::int64_t framesDrawn() const { return framesDrawn_; }
    std::int64_t framesRested() const { return framesRested_; }

    FrameTime FrameSeconds() override { return {frameSeconds_, std::exchange(rested_, 0)}; }
    void WaitForFrame(const FrameDemand& next) override;
    void PollInput(std::vector<InputEvent>& events) override;
    void Draw(Scene&) override { ++framesDrawn_; }
    void Present() override {}
    bool QuitRequested() const override { return ended_ || (quitAfter_ > 0 && frame_ >= quitAfter_); }

private:
    double frameSeconds_;
    std::map<std::int64_t, std::vector<InputEvent>> script_;
    std::int64_t frame_ = 0;
    std::int64_t framesDrawn_ = 0;
    std::int64_t framesRested_ = 0;
    std::int64_t quitAfter_ = 0;
    double rested_ = 0;
    bool rests_ = false;
    bool ended_ = false;
};

} // namespace platform
