#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/math/Vector.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// What the pointer and keyboard did this frame. The backend feeds it once at the start of
// every frame (BeginFrame); game code polls it. "Down" and "up" are true only in the frame the
// change arrived; a press and release inside one frame shows both, and the button is then not
// held.
class Input {
public:
    // Screen pixels, origin at the bottom-left corner, y upwards.
    static Vector2 mousePosition() { return pointer_; }
    static Vector2 screenSize() { return screen_; }
    // The screen size changed this frame (a window resized, a canvas of another size): what
    // a camera fitted to the screen's shape refits on. A report of the same size is no change.
    static bool screenResized() { return resized_; }
    // The window has the keyboard focus (true where there is no window); focusChanged in the
    // frame it came or went.
    static bool focused() { return focused_; }
    static bool focusChanged() { return focusChanged_; }
    // The pointer in world units, through the camera's conversion.
    static Vector2 pointerWorld() { return ScreenToWorld(pointer_); }
    static Vector2 ScreenToWorld(Vector2 pixels);

    // The camera installs its conversion here; without one the default view is used
    // (orthographic size 5.4 over the screen height, centred on the world origin).
    using ScreenToWorldFunction = std::function<Vector2(Vector2 pixels, Vector2 screen)>;
    static void SetScreenToWorld(ScreenToWorldFunction convert);

    static bool GetMouseButtonDown(MouseButton b) { return buttons_[Index(b)].down; }
    static bool GetMouseButton(MouseButton b) { return buttons_[Index(b)].held; }
    static bool GetMouseButtonUp(MouseButton b) { return buttons_[Index(b)].up; }
    static bool GetKeyDown(Key k) { return keys_[Index(k)].down; }
    static bool GetKey(Key k) { return keys_[Index(k)].held; }
    static bool GetKeyUp(Key k) { return keys_[Index(k)].up; }
    // The cancel/back key.
    static bool cancelDown() { return GetKeyDown(Key::Escape); }
    static bool returnDown() { return GetKeyDown(Key::Return) || GetKeyDown(Key::KeypadEnter); }
    // Any key or mouse button went down this frame / is held.
    static bool anyKeyDown() { return anyDown_; }
    static bool anyKey() { return heldCount_ > 0; }
    // Summed wheel movement of this frame.
    static Vector2 mouseScrollDelta() { return wheel_; }
    // Characters typed this frame.
    static const std::u32string& inputString() { return typed_; }
    // Text and key-press events of this frame in the order they came, repeats included:
    // what a text field replays.
    static const std::vector<InputEvent>& editEvents() { return edits_; }

    static void BeginFrame(std::span<const InputEvent> events);
    // Whoever took this frame's presses (a clicked button) keeps them from everything after it:
    // until the next BeginFrame no button or key went down or up and the wheel stands still.
    // What is held, the pointer, the screen size and the typed text a text field replays stay.
    static void ConsumeFrame();
    // Nothing held, pointer at the origin, the design screen size 1920 x 1080.
    static void Reset();

private:
    struct State {
        bool down, held, up;
    };
    static constexpr std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
    static constexpr std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static void Press(State& s);
    static void Lift(State& s);

    static inline Vector2 pointer_{};
    static inline Vector2 screen_{1920, 1080};
    static inline Vector2 wheel_{};
    static inline State buttons_[static_cast<std::size_t>(MouseButton::Count)]{};
    static inline State keys_[static_cast<std::size_t>(Key::Count)]{};
    static inline int heldCount_ = 0;
    static inline bool anyDown_ = false;
    static inline bool resized_ = false;
    static inline bool focused_ = true;
    static inline bool focusChanged_ = false;
    static inline std::u32string typed_;
    static inline std::vector<InputEvent> edits_;
};

} // namespace platform
