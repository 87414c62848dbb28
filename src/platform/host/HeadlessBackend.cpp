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

void HeadlessBackend::WaitForFrame(const FrameDemand& next)
{
    if (!rests_ || next.now) return;
    if (script_.empty() && next.wakeIn == FrameDemand::kNever && quitAfter_ == 0) {
        ended_ = true; // nothing can wake it any more
        return;
    }
    // The frame that ends the rest stands for one frame and the rest before it (with a
    // nanosecond of slack for the summed frame lengths).
    while (!QuitRequested() && !script_.contains(frame_ + 1) && rested_ + frameSeconds_ < next.wakeIn - 1e-9) {
        ++frame_;
        ++framesRested_;
        rested_ += frameSeconds_;
    }
}

} // namespace platform
