/*
 * Checks the way from SDL's event queue through WindowBackend to the game's input events, and what
 * the backend handles itself. Tests push SDL events they have made up, then call PollInput or run
 * a host frame, and look at the resulting events, settings or quit state. The first poll of a
 * backend also reports the window size, so tests either count that event or poll once beforehand.
 * Quit request and screen mode are global and are put back after use.
 */
#include "platform/window/WindowBackend.h"

#include "platform/host/Application.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/io/Settings.h"
#include "platform/scene/Runtime.h"
#include "platform/window/SampleScene.h"
#include "platform/window/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 1); // see Screen_test: keeps a leaking driver out
        window = Window::Open({"test", false, {400, 300}});
        if (!window) GTEST_SKIP() << "no video driver here";
    }
    // Without this a quit request left by one test would end the loop of the next.
    void TearDown() override { Application::ResetQuit(); }

    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Hides the enum platform::Key inside this fixture's tests, which is why they write it with
    // its namespace.
    static void Key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        Push(e);
    }

    std::unique_ptr<Window> window;
};

} // namespace

TEST_F(WindowBackendTest, SdlEventsBecomeInputWithTheOriginAtTheBottomLeft)
{
    WindowBackend backend(*window);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 20;
    Push(move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 30;
    press.button.y = 290;
    Push(press);
    Key(SDL_KEYDOWN, SDLK_q);
    Key(SDL_KEYUP, SDLK_KP_ENTER);
    Key(SDL_KEYDOWN, SDLK_CAPSLOCK); // not a key the game knows: dropped

    std::vector<InputEvent> events;
    backend.PollInput(events);
    // One size report, one move, two for the mouse press (position, then button) and one for each
    // known key: 1 + 1 + 2 + 2 = 6.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ScreenResized);
    EXPECT_EQ(events[0].vector, (Vector2{400, 300}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMoved);
    // SDL counts y from the top of the 300 high window, so 20 becomes 300 - 20 = 280.
    EXPECT_EQ(events[1].vector, (Vector2{10, 280}));
    // The press first reports where it happened, 300 - 290 = 10, so the pointer is in place before
    // the button goes down.
    EXPECT_EQ(events[2].vector, (Vector2{30, 10}));
    EXPECT_EQ(events[3].type, InputEvent::Type::ButtonDown);
    EXPECT_EQ(events[3].button, MouseButton::Secondary);
    EXPECT_EQ(events[4].key, platform::Key::Q);
    EXPECT_EQ(events[5].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[5].key, platform::Key::KeypadEnter);
    EXPECT_FALSE(backend.QuitRequested());
}

TEST_F(WindowBackendTest, EscapeInTheWindowQuitsTheSampleAndClosingTheWindowStopsTheLoop)
{
    Runtime runtime;
    runtime.RegisterScene(SampleScene::kName, SampleScene::Build);
    runtime.LoadScene(SampleScene::kName);
    WindowBackend backend(*window);
    Host host(runtime, backend);
    host.RunFrame();
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    // Run counts its own frames, not the one before it: the single frame that reads Escape is also
    // the last.
    EXPECT_EQ(host.Run(50), 1);
    EXPECT_TRUE(Application::quitRequested());

    // Cleared so that the second half sees only the effect of closing the window.
    Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    host.RunFrame();
    // Closing the window is reported by the backend itself, apart from the request Application
    // keeps.
    EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(WindowBackendTest, F11AndAltEnterToggleFullScreenAndStoreItWithoutReachingTheGame)
{
    WindowBackend backend(*window);
    // With the key gone, reading it with the default -1 shows whether anything was stored.
    Settings::DeleteKey("fullscreen");
    std::vector<InputEvent> events;
    backend.PollInput(events); // the first size report
    const bool windowed = Screen::FullScreen();
    ASSERT_FALSE(windowed);

    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        int stored;
    };
    // The cases build on one another: from the window to full screen (1), back (0), and to full
    // screen again (1).
    for (const Case c :
         {Case{SDLK_F11, KMOD_NONE, 1}, Case{SDLK_RETURN, KMOD_LALT, 0}, Case{SDLK_KP_ENTER, KMOD_RALT, 1}}) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = c.code;
        down.key.keysym.mod = c.mod;
        Push(down);
        // The release carries the same modifier and must be swallowed with its press, or the game
        // would see a key go up that never went down.
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        Push(up);
        events.clear();
        backend.PollInput(events);
        // Only key events are barred, since a change of mode may well bring a new size report.
        for (const InputEvent& e : events)
            EXPECT_TRUE(e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::KeyUp) << c.code;
        EXPECT_EQ(Settings::GetInt("fullscreen", -1), c.stored) << c.code;
        EXPECT_EQ(Screen::FullScreen(), c.stored == 1) << c.code;
    }
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("fullscreen", -1), 1); // on disk, not only in memory

    Key(SDL_KEYDOWN, SDLK_RETURN); // Enter alone is the game's
    events.clear();
    backend.PollInput(events);
    ASSERT_FALSE(events.empty());
    // The last event is taken because a size report may come before the key.
    EXPECT_EQ(events.back().key, platform::Key::Return);
    // A zero size changes only the mode, so this leaves the screen windowed again.
    Screen::SetResolution(0, 0, false);
}

TEST_F(WindowBackendTest, FocusComesAndGoesAsInput)
{
    WindowBackend backend(*window);
    // Losing focus comes first, so that gaining it afterwards is a change as well.
    for (const bool gained : {false, true}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        Push(e);
        std::vector<InputEvent> events;
        backend.PollInput(events);
        Input::BeginFrame(events);
        EXPECT_EQ(Input::focused(), gained);
        EXPECT_TRUE(Input::focusChanged());
    }
    // A frame without events keeps the focus but clears the mark of a change, which holds for one
    // frame only.
    Input::BeginFrame({});
    EXPECT_FALSE(Input::focusChanged());
}
