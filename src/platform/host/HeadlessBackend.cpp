#include "platform/host/HeadlessBackend.h"

namespace platform {

void HeadlessBackend::Click(std::int64_t frame, Vector2 pixels, MouseButton button)
{
    At(frame, InputEvent::PointerMoved(pixels));
    At(frame, InputEvent::ButtonDown(button));
    At(frame + 1, InputEvent::ButtonUp(button));
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& events)
{
    ++frame_;
    const auto it = script_.find(frame_);
    if (it == script_.end()) return;
    events.insert(events.end(), it->second.begin(), it->second.end());
    script_.erase(it);
}

} // namespace platform
