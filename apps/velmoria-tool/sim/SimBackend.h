#pragma once

#include "platform/host/Backend.h"

#include <vector>

namespace tool {

// The simulation's frame source: every frame lasts 1/60 s, nothing is drawn, and the input is
// whatever the driver queued since the last frame.
class SimBackend : public platform::Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Delivered at the start of the next frame, in the order queued.
    void Queue(platform::InputEvent event) { pending_.push_back(std::move(event)); }

    platform::FrameTime FrameSeconds() override { return {kFrameSeconds, 0}; }
    void PollInput(std::vector<platform::InputEvent>& events) override
    {
        events.insert(events.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    void Draw(platform::Scene&) override {}
    void Present() override {}
    bool QuitRequested() const override { return false; }

private:
    std::vector<platform::InputEvent> pending_;
};

} // namespace tool
