#pragma once

#include "platform/host/Backend.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/Gamepads.h"
#include "platform/window/Window.h"

#include <chrono>

namespace platform {

// Runs the frame loop in a real window: SDL events become input, each frame's length is
// measured, and the scene is drawn into the window and shown. Frames come at most once a
// frame period (60 a second, or the display's rate if faster), with or without vsync; at rest
// the loop sleeps until an event (input, the window shown again) or a timed routine. A hidden
// or minimised window draws nothing. F11 and Alt+Enter toggle full screen (Screen); input is
// reported in the drawing's pixels, and the window's focus as FocusChanged. Game controllers
// come in as the keys they stand for (Gamepads).
class WindowBackend : public Backend {
public:
    explicit WindowBackend(Window& window);

    FrameTime FrameSeconds() override;
    void WaitForFrame(const FrameDemand& next) override;
    void PollInput(std::vector<InputEvent>& events) override;
    void Draw(Scene& scene) override;
    void Present() override;
    bool QuitRequested() const override { return closed_; }

    SceneRenderer& renderer() { return renderer_; }

private:
    Window& window_;
    Gamepads gamepads_;
    SceneRenderer renderer_;
    std::chrono::steady_clock::duration period_;
    std::chrono::steady_clock::time_point last_;
    bool first_ = true;
    bool rested_ = false;
    bool visible_ = true;
    bool shown_ = false;
    bool closed_ = false;
    Resolution reported_{};
};

} // namespace platform
