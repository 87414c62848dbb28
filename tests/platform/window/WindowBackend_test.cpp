#include "platform/window/WindowBackend.h"

#include "platform/host/Application.h"
#include "platform/host/Host.h"
#include "platform/scene/Runtime.h"
#include "platform/window/SampleScene.h"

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
        if (!window)
            GTEST_SKIP() << "no video driver here";
    }
    void TearDown() override { Application::ResetQuit(); }

    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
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
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ScreenResized);
    EXPECT_EQ(events[0].vector, (Vector2{400, 300}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMoved);
    EXPECT_EQ(events[1].vector, (Vector2{10, 280}));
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
    EXPECT_EQ(host.Run(50), 1);
    EXPECT_TRUE(Application::quitRequested());

    Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    host.RunFrame();
    EXPECT_TRUE(backend.QuitRequested());
}
