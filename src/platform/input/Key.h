#pragma once

#include <cstdint>

namespace platform {

// Keys by their place on a US layout; letters and digits are the unshifted keys.
enum class Key : std::uint8_t {
    None,
    Escape, Return, Backspace, Delete, Tab, Space,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Insert,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    KeypadEnter, Minus, Equals,
    Count
};

enum class MouseButton : std::uint8_t { Primary, Secondary, Middle, Count };

} // namespace platform
