/*
 * Folds a frame's events, in arrival order, into static state that the getters read. BeginFrame
 * first drops what lasted one frame, then applies each event, while held buttons, the pointer, the
 * screen size and focus carry over. Press and Lift keep heldCount_ equal to the number of held
 * states, and Reset zeroes both together. World conversion goes through one replaceable function.
 */
#include "platform/input/Input.h"

#include "platform/math/OrthoView.h"

namespace platform {

namespace {
Input::ScreenToWorldFunction& Conversion()
{
    static Input::ScreenToWorldFunction convert;
    return convert;
}
} // namespace

Vector2 Input::ScreenToWorld(Vector2 pixels)
{
    const auto& convert = Conversion();
    return convert ? convert(pixels, screen_) : OrthoView{}.ScreenToWorld(pixels, screen_);
}

void Input::SetScreenToWorld(ScreenToWorldFunction convert)
{
    Conversion() = std::move(convert);
}

void Input::Press(State& s)
{
    s.down = true;
    // Counts only the change to held: a second press without a release between sets down again but
    // leaves the count alone.
    if (!s.held) ++heldCount_;
    s.held = true;
    anyDown_ = true;
}

void Input::Lift(State& s)
{
    // A release whose press was not seen, say one from before Reset, reports no up and cannot take
    // the count below zero.
    if (!s.held) return;
    s.up = true;
    s.held = false;
    --heldCount_;
}

void Input::ConsumeFrame()
{
    for (auto& s : buttons_) s.down = s.up = false;
    for (auto& s : keys_) s.down = s.up = false;
    anyDown_ = false;
    wheel_ = {};
}

void Input::BeginFrame(std::span<const InputEvent> events)
{
    ConsumeFrame();
    resized_ = false;
    focusChanged_ = false;
    typed_.clear();
    edits_.clear();
    for (const InputEvent& e : events) {
        switch (e.type) {
        case InputEvent::Type::PointerMoved: pointer_ = e.vector; break;
        case InputEvent::Type::ButtonDown: Press(buttons_[Index(e.button)]); break;
        case InputEvent::Type::ButtonUp: Lift(buttons_[Index(e.button)]); break;
        case InputEvent::Type::KeyDown:
            // A repeat is no new press, but a text field still acts on it.
            if (!e.repeat) Press(keys_[Index(e.key)]);
            edits_.push_back(e);
            break;
        case InputEvent::Type::KeyUp: Lift(keys_[Index(e.key)]); break;
        case InputEvent::Type::Wheel: wheel_ += e.vector; break;
        case InputEvent::Type::Text:
            typed_ += e.text;
            edits_.push_back(e);
            break;
        case InputEvent::Type::ScreenResized:
            // Accumulates over the events, so a width going from 1920 to 1280 and back within one
            // frame still counts as a resize.
            resized_ = resized_ || e.vector != screen_;
            screen_ = e.vector;
            break;
        case InputEvent::Type::FocusChanged:
            focusChanged_ = focusChanged_ || e.focused != focused_;
            focused_ = e.focused;
            break;
        }
    }
}

void Input::Reset()
{
    pointer_ = {};
    screen_ = {OrthoView::kDesignWidth, OrthoView::kDesignHeight};
    wheel_ = {};
    for (auto& s : buttons_) s = State{false, false, false};
    for (auto& s : keys_) s = State{false, false, false};
    heldCount_ = 0;
    anyDown_ = false;
    resized_ = false;
    focused_ = true;
    focusChanged_ = false;
    typed_.clear();
    edits_.clear();
    // Drops the camera's conversion too, so one installed before this call must be installed
    // again.
    Conversion() = nullptr;
}

} // namespace platform
