#pragma once

#include "platform/window/Window.h"

#include <string>

namespace platform {

enum class SystemLanguage { English, Russian, German, Other };

// Screen and system services for the game: resolution, full screen, screen sleep, the
// system pointer, the system language and web addresses (quitting is Application::Quit). They act on the window
// attached here; with none (offscreen runs, tests) they keep the values asked for, so the
// game reads back what it set.
class Screen {
public:
    static void Attach(Window* window);
    // The size the game draws at when no window is attached.
    static void SetOffscreenResolution(Resolution size);

    // The game's drawing size in pixels (a window's pixel size, not its screen coordinates).
    static int Width();
    static int Height();
    // The display's own resolution.
    static Resolution CurrentResolution();
    static void SetResolution(int width, int height, bool fullScreen);
    // The game draws at no more than this size; a larger window shows the drawing scaled up.
    // Without a window it is the offscreen size. The display's mode never changes.
    static void CapDrawingSize(Resolution size);
    // The cap, zero when none.
    static Resolution DrawingCap();
    static bool FullScreen();
    // Full screen on or off, kept in the stored settings ("fullscreen", 0 or 1) for the next
    // start. The windowed size is the one the window had before.
    static void ToggleFullScreen();

    // Never lets the screen sleep while true (and the window has the focus); false lets the
    // system decide.
    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleep();
    // The window gained or lost the keyboard focus: the screensaver is held off only while
    // the game is in front.
    static void SetFocused(bool focused);
    // The screensaver is held off now.
    static bool HoldsOffScreensaver();
    static void SetCursorVisible(bool visible);
    static bool CursorVisible();

    // The shader level the game measures at start. Every back end draws all of the game's
    // effects, so it is the full desktop level.
    static constexpr int kShaderLevel = 50;
    static int ShaderLevel() { return kShaderLevel; }
    // The drawing interface: the window's render driver ("opengl", "opengles2", ...), or
    // "software" when drawing offscreen.
    static std::string GraphicsInterface();
    // Always a desktop: the game's desktop-only parts (logos, extras) apply.
    static bool IsDesktop() { return true; }

    // The language of the messages locale: LC_ALL, else LC_MESSAGES, else LANG (the first set).
    static SystemLanguage Language();
    // The language of a locale name such as "ru_RU.UTF-8", "de" or "en-GB".
    static SystemLanguage LanguageOfLocale(std::string_view locale);

    // Opens a web address with the desktop's handler (an argument, never a shell line).
    static bool OpenUrl(const std::string& url);

    // Back to no window, 1920 x 1080 offscreen, pointer shown, sleeping allowed (tests).
    static void Reset();
};

} // namespace platform
