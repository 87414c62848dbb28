#pragma once

#include "platform/input/InputEvent.h"

#include <map>
#include <memory>
#include <vector>

union SDL_Event;

namespace platform {

// Game controllers play as the keyboard does, so every screen's focus model serves them too:
// the d-pad and the left stick are the arrows, the south button Enter, the east button and
// Start Escape, the west button turns the deck (D), the north button undoes (U), and the
// shoulders move the focus (Tab, Shift+Tab). Controllers are opened as they are plugged in and
// closed as they go; a stick counts once per push past the dead zone.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens the controller subsystem, once; the controllers plugged in already arrive as
    // events. The window calls it after its first picture, as the scan of input devices
    // need not hold that picture up.
    void Start();

    // Adds the key events a controller event stands for; other events add nothing.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

    // Past this share of the stick's travel a push counts; back below half of it, it is let go.
    static constexpr float kDeadZone = 0.5f;

private:
    struct Stick {
        Key x = Key::None;
        Key y = Key::None;
    };
    static void Axis(Key& held, float value, Key negative, Key positive, std::vector<InputEvent>& events);

    // The controllers open now, by their joystick's id.
    struct Open;

    bool tried_ = false;
    bool started_ = false;
    std::unique_ptr<Open> open_;
    std::map<int, Stick> sticks_;
};

} // namespace platform
