#include "platform/window/Window.h"

#include "platform/io/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform {

namespace {

// SDL's drivers that draw nowhere. They serve only when asked for by name.
bool DrawsNowhere(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Each window holds the video subsystem once; SDL counts them and closes it with the last.
// With no display SDL falls back on a driver that draws nowhere, and the frame loop would then
// run unseen and unthrottled; that counts as no display at all unless the driver was asked for.
bool VideoStarted()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot open the display: ") + SDL_GetError());
        return false;
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((!asked || *asked == '\0') && driver && DrawsNowhere(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Error("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
        return false;
    }
    return true;
}

// OpenGL without a graphics device is the CPU drawing through a shader compiler, which takes
// longer to start than all the rest of the game and draws no faster than SDL's own software
// renderer: without a render node of the kernel's graphics drivers the window goes straight to
// the software renderer. A renderer named in SDL_RENDER_DRIVER is always tried.
bool GraphicsDeviceLikely()
{
    if (const char* asked = std::getenv("SDL_RENDER_DRIVER"); asked && *asked) return true;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

Resolution WindowedSize(Resolution display, Resolution asked)
{
    if (asked.width > 0 && asked.height > 0) return asked;
    const int width = static_cast<int>(static_cast<float>(display.width) * 0.8f);
    return {width, static_cast<int>(static_cast<float>(width) / 1.7777f)};
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options)
{
    if (!VideoStarted()) return nullptr;
    SDL_DisplayMode mode{};
    Resolution display{1920, 1080};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) display = {mode.w, mode.h};
    const Resolution size = options.fullScreen ? display : WindowedSize(display, options.size);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made for OpenGL from the start, so the accelerated renderer need not destroy and make the
    // window again; without OpenGL, a plain window for the software renderer.
    const bool accelerated = GraphicsDeviceLikely();
    SDL_Window* window = accelerated
                             ? SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                size.width, size.height, flags | SDL_WINDOW_OPENGL)
                             : nullptr;
    if (!window)
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    if (!window) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto canvas = Canvas::ForWindow(window, accelerated);
    if (!canvas) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, std::move(canvas)));
}

Window::~Window()
{
    canvas_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (handler) handler(event);
    }
    return !closed_;
}

bool Window::WaitForEvent(double seconds) const
{
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000))) == 1;
}

bool Window::Visible() const
{
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return 0;
    return mode.refresh_rate;
}

Resolution Window::Size() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Resolution Window::PixelSize() const
{
    return {canvas_->Width(), canvas_->Height()};
}

Resolution Window::DisplayResolution() const
{
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return Size();
    return {mode.w, mode.h};
}

bool Window::IsFullScreen() const
{
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetResolution(int width, int height, bool fullScreen)
{
    if (fullScreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    if (width > 0 && height > 0) {
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

} // namespace platform
