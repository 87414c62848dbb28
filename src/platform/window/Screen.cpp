/*
 * Keeps one process-wide record of the screen settings and passes requests on to the attached
 * window, if there is one. Size and full screen queries ask that window, and without one they
 * answer from the record. Never-sleep and focus are stored separately and applied to SDL together.
 * The window is not owned here: it must be detached before it is destroyed, or later calls would
 * use a dead pointer.
 */
#include "platform/window/Screen.h"

#include "platform/io/Log.h"
#include "platform/io/Process.h"
#include "platform/io/Settings.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

struct ScreenState {
    Window* window = nullptr;
    Resolution offscreen{1920, 1080};
    Resolution cap{};
    bool fullScreen = false;
    bool neverSleep = false;
    bool focused = true;
    bool cursorVisible = true;
};

ScreenState& State()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static ScreenState state;
    return state;
}

} // namespace

void Screen::Attach(Window* window)
{
    State().window = window;
    if (window) {
        State().fullScreen = window->IsFullScreen();
        // Applies a choice made before there was a window, which SetCursorVisible could then only
        // record.
        SDL_ShowCursor(State().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void Screen::SetOffscreenResolution(Resolution size)
{
    State().offscreen = size;
}

int Screen::Width()
{
    return State().window ? State().window->PixelSize().width : State().offscreen.width;
}

int Screen::Height()
{
    return State().window ? State().window->PixelSize().height : State().offscreen.height;
}

Resolution Screen::CurrentResolution()
{
    return State().window ? State().window->DisplayResolution() : State().offscreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    ScreenState& s = State();
    s.fullScreen = fullScreen;
    if (s.window) s.window->SetResolution(width, height, fullScreen);
    else if (width > 0 && height > 0)
        s.offscreen = {width, height};
}

void Screen::CapDrawingSize(Resolution size)
{
    ScreenState& s = State();
    s.cap = size;
    if (s.window) s.window->CapDrawingSize(size);
    else if (size.width > 0 && size.height > 0)
        s.offscreen = size;
}

Resolution Screen::DrawingCap()
{
    return State().cap;
}

bool Screen::FullScreen()
{
    return State().window ? State().window->IsFullScreen() : State().fullScreen;
}

void Screen::ToggleFullScreen()
{
    const bool fullScreen = !FullScreen();
    // Zero sizes ask for no particular size: the window gets no new size on leaving full screen,
    // and the offscreen size stays as it is.
    SetResolution(0, 0, fullScreen);
    // The screen may sleep in a window, as ChangeFullScreen has it.
    SetNeverSleep(fullScreen);
    Settings::SetInt("fullscreen", fullScreen ? 1 : 0);
    (void)Settings::Save(); // a failure is logged; the value is saved with the next change
}

namespace {
void ApplyScreensaver()
{
    // Without SDL's video there is no screensaver to control; the callers have stored their values
    // already.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (Screen::HoldsOffScreensaver()) SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
} // namespace

void Screen::SetNeverSleep(bool neverSleep)
{
    State().neverSleep = neverSleep;
    ApplyScreensaver();
}

void Screen::SetFocused(bool focused)
{
    State().focused = focused;
    ApplyScreensaver();
}

bool Screen::HoldsOffScreensaver()
{
    // With never-sleep set, losing the focus lets the screensaver run and gaining it back holds it
    // off again, without a new request from the game.
    return State().neverSleep && State().focused;
}

bool Screen::NeverSleep()
{
    return State().neverSleep;
}

void Screen::SetCursorVisible(bool visible)
{
    State().cursorVisible = visible;
    if (State().window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Screen::CursorVisible()
{
    return State().cursorVisible;
}

std::string Screen::GraphicsInterface()
{
    return State().window ? State().window->GetCanvas().DriverName() : "software";
}

SystemLanguage Screen::LanguageOfLocale(std::string_view locale)
{
    std::string code;
    // Takes the letters up to the first other character, in lower case: "ru_RU.UTF-8" gives "ru",
    // while "C" gives "c" and so Other. The casts matter because isalpha and tolower are undefined
    // for negative char values.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code == "en") return SystemLanguage::English;
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "de") return SystemLanguage::German;
    return SystemLanguage::Other;
}

SystemLanguage Screen::Language()
{
    // The messages' locale as POSIX resolves it: the first of these that is set and not empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return SystemLanguage::Other;
}

bool Screen::OpenUrl(const std::string& url)
{
    auto started = Process::OpenWithDesktop(url);
    if (!started) Log::Error("cannot open " + url + ": " + started.ErrorMessage());
    return started.Ok();
}

void Screen::Reset()
{
    // Forgets the window without closing it, and leaves SDL's own pointer and screensaver state
    // untouched.
    State() = ScreenState{};
}

} // namespace platform
