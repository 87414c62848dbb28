/*
 * Turns SDL controller events into the key events a keyboard would give. After Start has opened
 * the subsystem, Translate opens a controller on its added event and keeps it by joystick instance
 * id until the removed event or the destructor closes it. Buttons go through a fixed table, while
 * left stick movement goes through Axis, which remembers the key held per direction and so reports
 * changes alone.
 */
#include "platform/window/Gamepads.h"

#include "platform/io/Log.h"

#include <SDL.h>

#include <string>

namespace platform {

namespace {

// The keys one button stands for, pressed in order and let go in reverse.
std::vector<Key> KeysOf(Uint8 button)
{
    // A button not listed gives an empty list, so Translate adds no event for it.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {Key::Left};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {Key::Right};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {Key::Up};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {Key::Down};
    case SDL_CONTROLLER_BUTTON_A: return {Key::Return};
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return {Key::Escape};
    case SDL_CONTROLLER_BUTTON_X: return {Key::D};
    case SDL_CONTROLLER_BUTTON_Y: return {Key::U};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {Key::Tab};
    // Shift comes first so that it is already down when Tab arrives; on release Translate lets Tab
    // go before it.
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {Key::LeftShift, Key::Tab};
    default: return {};
    }
}

} // namespace

struct Gamepads::Open {
    std::map<int, SDL_GameController*> controllers;
};

Gamepads::Gamepads() : open_(std::make_unique<Open>())
{
}

void Gamepads::Start()
{
    if (tried_) return;
    // Set before the attempt, so a failed start is not tried again.
    tried_ = true;
    // Without the subsystem (no device support here) the game simply has no controllers.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning(std::string("game controllers are not available: ") + SDL_GetError());
}

Gamepads::~Gamepads()
{
    // Controllers are closed while their subsystem still runs.
    for (auto& [id, controller] : open_->controllers) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Translate(const SDL_Event& event, std::vector<InputEvent>& events)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            // The added event carries a device index, which can shift as devices come and go. The
            // later events carry the instance id, so that is the key.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts the opens of one controller, so a repeated added event has to give its
            // extra open back.
            if (open_->controllers.count(id) != 0) {
                SDL_GameControllerClose(controller);
                break;
            }
            open_->controllers[id] = controller;
            const char* name = SDL_GameControllerName(controller);
            Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = open_->controllers.find(event.cdevice.which); it != open_->controllers.end()) {
            SDL_GameControllerClose(it->second);
            open_->controllers.erase(it);
            sticks_.erase(event.cdevice.which);
            Log::Info("game controller disconnected");
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        for (const Key key : KeysOf(event.cbutton.button)) events.push_back(InputEvent::KeyDown(key));
        break;
    case SDL_CONTROLLERBUTTONUP: {
        const std::vector<Key> keys = KeysOf(event.cbutton.button);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) events.push_back(InputEvent::KeyUp(*it));
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const float value = static_cast<float>(event.caxis.value) / 32767.0f;
        Stick& stick = sticks_[event.caxis.which];
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Axis(stick.x, value, Key::Left, Key::Right, events);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            Axis(stick.y, value, Key::Up, Key::Down, events);
        break;
    }
    default: break;
    }
}

void Gamepads::Axis(Key& held, float value, Key negative, Key positive, std::vector<InputEvent>& events)
{
    // Between half the dead zone and the dead zone no branch applies and the held key stays, which
    // stops flicker at the edge: 0.6 presses, 0.3 keeps the key, 0.2 lets it go.
    Key now = held;
    if (value <= -kDeadZone) now = negative;
    else if (value >= kDeadZone)
        now = positive;
    else if (value > -kDeadZone / 2 && value < kDeadZone / 2)
        now = Key::None;
    if (now == held) return;
    // A swing straight from one side to the other lets the old key go before the new one is
    // pressed.
    if (held != Key::None) events.push_back(InputEvent::KeyUp(held));
    if (now != Key::None) events.push_back(InputEvent::KeyDown(now));
    held = now;
}

} // namespace platform
