#pragma once

#include "platform/host/Backend.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"

#include <cstdint>
#include <memory>

namespace platform {

// Runs the frame loop with no display: fixed frame time, no input, and the scene drawn into
// an image in memory every frame, ready to be read or saved.
class OffscreenBackend : public Backend {
public:
    // Null canvas (logged) only when memory for the image cannot be had.
    OffscreenBackend(int width, int height, double frameSeconds = 1.0 / 60.0);

    // Quits once this many frames have run (0: never).
    void QuitAfter(std::int64_t frames) { quitAfter_ = frames; }

    FrameTime FrameSeconds() override { return {frameSeconds_, 0}; }
    void PollInput(std::vector<InputEvent>& events) override;
    void Draw(Scene& scene) override;
    void Present() override {}
    bool QuitRequested() const override { return quitAfter_ > 0 && frames_ >= quitAfter_; }

    // The last frame drawn.
    Image Capture() const;
    SceneRenderer& renderer() { return renderer_; }
    std::int64_t framesDrawn() const { return frames_; }

private:
    std::unique_ptr<Canvas> canvas_;
    SceneRenderer renderer_;
    double frameSeconds_;
    std::int64_t frames_ = 0;
    std::int64_t quitAfter_ = 0;
    bool sized_ = false;
};

} // namespace platform
