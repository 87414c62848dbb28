#pragma once

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

#include <string>
#include <utility>

namespace platform {

// One thing the player did, as the backend hands it to Input at the start of a frame.
// Positions are screen pixels with the origin at the bottom-left corner, y upwards.
struct InputEvent {
    enum class Type { PointerMoved, ButtonDown, ButtonUp, KeyDown, KeyUp, Wheel, Text, ScreenResized, FocusChanged };

    Type type = Type::PointerMoved;
    Vector2 vector; // pointer position, wheel movement (y up is away from the player) or screen size
    MouseButton button = MouseButton::Primary;
    Key key = Key::None;
    bool repeat = false; // a held key's automatic repeat
    bool focused = true; // the window has the keyboard focus (FocusChanged)
    std::u32string text; // typed characters

    static InputEvent PointerMoved(Vector2 pixels) { return Make(Type::PointerMoved, pixels); }
    static InputEvent ButtonDown(MouseButton b) { return Make(Type::ButtonDown, {}, b); }
    static InputEvent ButtonUp(MouseButton b) { return Make(Type::ButtonUp, {}, b); }
    static InputEvent KeyDown(Key k, bool isRepeat = false) { return Make(Type::KeyDown, {}, {}, k, isRepeat); }
    static InputEvent KeyUp(Key k) { return Make(Type::KeyUp, {}, {}, k); }
    static InputEvent Wheel(Vector2 delta) { return Make(Type::Wheel, delta); }
    static InputEvent Text(std::u32string typed)
    {
        InputEvent e = Make(Type::Text);
        e.text = std::move(typed);
        return e;
    }
    static InputEvent ScreenResized(Vector2 pixels) { return Make(Type::ScreenResized, pixels); }
    static InputEvent FocusChanged(bool hasFocus)
    {
        InputEvent e = Make(Type::FocusChanged);
        e.focused = hasFocus;
        return e;
    }

private:
    static InputEvent Make(Type t, Vector2 v = {}, MouseButton b = MouseButton::Primary, Key k = Key::None,
                           bool r = false)
    {
        InputEvent e;
        e.type = t;
        e.vector = v;
        e.button = b;
        e.key = k;
        e.repeat = r;
        return e;
    }
};

} // namespace platform
