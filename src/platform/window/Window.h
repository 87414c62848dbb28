#pragma once

#include "platform/render/Canvas.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace platform {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

struct WindowOptions {
    std::string title = "Velmoria";
    bool fullScreen = true;
    // Windowed size; zero means 80% of the display's width at 16:9.
    Resolution size{};
};

// The game's SDL window and its canvas. Full screen is borderless at the display's own
// resolution; windowed is resizable. The canvas draws at the window's pixel size, so the
// picture stays sharp on dense displays.
class Window {
public:
    // Null (and logged) when no window can be opened, for example with no display. SDL's
    // drivers that draw nowhere (offscreen, dummy) count as no display unless SDL_VIDEODRIVER
    // names them.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Canvas& GetCanvas() { return *canvas_; }

    // Handles every waiting event: window events here, the rest to the handler (input).
    // Returns false once the window has been asked to close.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
    // Sleeps until an event is waiting (left for PollEvents; true) or the seconds have passed.
    bool WaitForEvent(double seconds) const;
    // Shown and not minimised: only then is drawing seen.
    bool Visible() const;
    // The display's refresh rate in Hz, 0 when unknown.
    int RefreshRate() const;

    // The window's size in screen coordinates, and the display's own resolution.
    Resolution Size() const;
    // The window's size in pixels: what is drawn on. Larger than Size on a dense display.
    Resolution PixelSize() const;
    Resolution DisplayResolution() const;
    bool IsFullScreen() const;
    // Full screen takes the display's resolution whatever size is asked (the desktop keeps
    // its mode); windowed takes the size and centres the window.
    void SetResolution(int width, int height, bool fullScreen);
    // The canvas draws at most size.width pixels wide and is scaled up onto a larger window.
    void CapDrawingSize(Resolution size) { canvas_->CapWidth(size.width); }

private:
    Window(SDL_Window* window, std::unique_ptr<Canvas> canvas) : window_(window), canvas_(std::move(canvas)) {}

    SDL_Window* window_;
    std::unique_ptr<Canvas> canvas_;
    bool closed_ = false;
};

} // namespace platform
