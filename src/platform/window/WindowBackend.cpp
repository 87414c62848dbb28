/*
 * Joins the frame loop to SDL: the clock gives each frame's length, the event queue becomes a list
 * of input events, and the scene is drawn and shown. FrameSeconds stamps last_, and WaitForFrame
 * counts both the frame period and the rest from that stamp, so each wait belongs to the frame
 * measured before it. PollInput turns SDL's coordinates into drawing pixels with y counted upward.
 * Draw settles whether the window can be seen, and Present follows that answer.
 */
#include "platform/window/WindowBackend.h"

#include "platform/io/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLayout.h"
#include "platform/window/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace platform {

namespace {

Key KeyOf(SDL_Keycode code)
{
    // The three ranges need Key's letters, digits and function keys to be consecutive and in SDL's
    // order: SDLK_c is SDLK_a + 2 and so gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    // PollInput drops Key::None, so a key not listed here sends no key event.
    default: return Key::None;
    }
}

// F11 and Alt+Enter switch between full screen and the window.
bool TogglesFullScreen(const SDL_Keysym& key)
{
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

// Leaves `button` untouched and returns false for other buttons, such as the side ones, whose
// events PollInput then ignores.
bool ButtonOf(Uint8 sdl, MouseButton& button)
{
    switch (sdl) {
    case SDL_BUTTON_LEFT: button = MouseButton::Primary; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Secondary; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;
    }
}

} // namespace

// The rate is never taken below 60: an unknown rate (0) or a 30 Hz display gives a period of about
// 16.7 ms, and 144 Hz gives about 6.9 ms.
WindowBackend::WindowBackend(Window& window)
    : window_(window), period_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(1.0 / std::max(60, window.RefreshRate()))))
{
    Screen::Attach(&window);
    Camera::InstallPointerConversion();
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
}

FrameTime WindowBackend::FrameSeconds()
{
    const auto now = std::chrono::steady_clock::now();
    const double period = std::chrono::duration<double>(period_).count();
    // Before the first frame last_ is still the clock's epoch and this value means nothing, hence
    // first_. After a rest it is at least one period, because WaitForFrame sleeps out the period
    // before it sets rested_. With a 1/60 s period, 2 s since the last frame splits into 0.017 and
    // 1.983.
    const double since = std::chrono::duration<double>(now - last_).count();
    // After a rest the frame stands for one period and the rest for the remainder, so the
    // first frame after a long sleep moves animations by a normal step.
    const FrameTime time = first_    ? FrameTime{period, 0}
                           : rested_ ? FrameTime{period, since - period}
                                     : FrameTime{since, 0};
    first_ = false;
    rested_ = false;
    last_ = now;
    return time;
}

void WindowBackend::WaitForFrame(const FrameDemand& next)
{
    // Returns at once when the frame has already overrun its period. Counting from last_ and not
    // from now keeps the work done in the frame from lengthening the period.
    std::this_thread::sleep_until(last_ + period_);
    if (next.now) return;
    rested_ = true;
    // In slices: a termination signal may reach another thread, and SDL turns it into a quit
    // event only when it next pumps the queue.
    constexpr double slice = 0.5;
    for (;;) {
        // wakeIn counts from the start of the frame, not from this call: with wakeIn 2 and 0.3 s
        // gone, 1.7 s are left and the first wait is one slice of 0.5 s. A slice that ends without
        // an event goes round again.
        const double left = next.wakeIn -
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - last_).count();
        if (left <= 0 || window_.WaitForEvent(std::min(left, slice))) return;
    }
}

void WindowBackend::PollInput(std::vector<InputEvent>& events)
{
    // Input is in the drawing's pixels: on a dense display SDL's pointer coordinates are scaled
    // up to them, so the pointer and the picture agree.
    const Resolution points = window_.Size();
    const Resolution pixels = window_.PixelSize();
    // reported_ starts at 0 by 0, so the first poll tells the game the screen's size ahead of that
    // poll's other input.
    if (pixels != reported_) {
        reported_ = pixels;
        events.push_back(
            InputEvent::ScreenResized({static_cast<float>(pixels.width), static_cast<float>(pixels.height)}));
    }
    // A window of zero size falls back to a scale of 1 and avoids a division by zero.
    const float scaleX = points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1;
    const float scaleY = points.height > 0 ? static_cast<float>(pixels.height) / static_cast<float>(points.height) : 1;
    const auto height = static_cast<float>(pixels.height);
    const auto at = [&](Sint32 x, Sint32 y) {
        // SDL counts y from the top, the drawing from the bottom. In a window 720 points and 1440
        // pixels high, y = 100 becomes 1440 - 200 = 1240.
        return Vector2{static_cast<float>(x) * scaleX, height - static_cast<float>(y) * scaleY};
    };
    closed_ = !window_.PollEvents([&](const SDL_Event& e) {
        MouseButton button{};
        switch (e.type) {
        case SDL_MOUSEMOTION: events.push_back(InputEvent::PointerMoved(at(e.motion.x, e.motion.y))); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!ButtonOf(e.button.button, button)) break;
            // The move goes first so that the press or release happens at its own place, even when
            // no motion event led there.
            events.push_back(InputEvent::PointerMoved(at(e.button.x, e.button.y)));
            events.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown(button)
                                                           : InputEvent::ButtonUp(button));
            break;
        case SDL_MOUSEWHEEL: events.push_back(InputEvent::Wheel({e.wheel.preciseX, e.wheel.preciseY})); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The window's own keys never reach the game: Alt+Enter is no Enter on the table.
            if (TogglesFullScreen(e.key.keysym)) {
                // Key repeats are ignored, or holding F11 would keep switching back and forth. The
                // release is swallowed as well.
                if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
                    Screen::ToggleFullScreen();
                    // Reported again next frame, even at the same size, so the game checks the
                    // screen's shape after every toggle.
                    reported_ = {};
                }
                break;
            }
            // Keys carry no characters: typed text comes separately through SDL_TEXTINPUT.
            if (const Key key = KeyOf(e.key.keysym.sym); key != Key::None)
                events.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key, e.key.repeat != 0)
                                                       : InputEvent::KeyUp(key));
            break;
        case SDL_TEXTINPUT: events.push_back(InputEvent::Text(DecodeUtf8(e.text.text))); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Remembering the size here keeps the check at the top of the next poll from
                // reporting the same change twice.
                reported_ = window_.PixelSize();
                events.push_back(InputEvent::ScreenResized(
                    {static_cast<float>(reported_.width), static_cast<float>(reported_.height)}));
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                const bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                Screen::SetFocused(gained);
                events.push_back(InputEvent::FocusChanged(gained));
            }
            break;
        default: gamepads_.Translate(e, events); break;
        }
    });
}

void WindowBackend::Draw(Scene& scene)
{
    // Kept for Present, so that a window shown or hidden between the two calls cannot present a
    // frame that was not drawn.
    visible_ = window_.Visible();
    if (visible_) renderer_.Render(scene, window_.GetCanvas());
}

void WindowBackend::Present()
{
    if (!visible_) return;
    window_.GetCanvas().Present();
    // scripts/bench times launch to the first picture by this line.
    if (shown_) return;
    Log::Info("first frame shown");
    shown_ = true;
    // Runs once, after the first picture is up, so starting the controllers does not delay it.
    // While the window stays hidden this waits too.
    gamepads_.Start();
}

} // namespace platform
