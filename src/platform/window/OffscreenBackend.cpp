/*
 * Draws frames into a canvas in memory. The constructor detaches any window from Screen, so that
 * size queries answer with the size given here. The first PollInput with a canvas reports that
 * size as a resize, and later calls add nothing.
 */
#include "platform/window/OffscreenBackend.h"

#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

namespace platform {

OffscreenBackend::OffscreenBackend(int width, int height, double frameSeconds)
    : canvas_(Canvas::Offscreen(width, height)), frameSeconds_(frameSeconds)
{
    Screen::Attach(nullptr);
    Screen::SetOffscreenResolution({width, height});
    Camera::InstallPointerConversion();
}

void OffscreenBackend::PollInput(std::vector<InputEvent>& events)
{
    if (sized_ || !canvas_) return;
    sized_ = true;
    events.push_back(
        InputEvent::ScreenResized({static_cast<float>(canvas_->Width()), static_cast<float>(canvas_->Height())}));
}

void OffscreenBackend::Draw(Scene& scene)
{
    // Counted even without a canvas, so QuitAfter still ends the run.
    ++frames_;
    if (canvas_) renderer_.Render(scene, *canvas_);
}

Image OffscreenBackend::Capture() const
{
    return canvas_ ? canvas_->ReadPixels() : Image();
}

} // namespace platform
