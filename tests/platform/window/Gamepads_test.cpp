/*
 * Checks how controller buttons and sticks become key events. The fixture attaches a virtual SDL
 * controller and changes its state; Pump then carries the change through SDL's event queue into
 * Translate. Since Pump empties the queue, Button and Stick return just the events their own
 * change caused. Translate remembers what a stick is holding, so the order of pushes within a test
 * matters.
 */
#include "platform/window/Gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace platform;

namespace {

// A virtual controller stands for a plugged-in one: SDL maps it like any known pad.
class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pads = std::make_unique<Gamepads>();
        // Started before the device is attached, so the pad shows up as a newly plugged one.
        pads->Start();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device < 0) GTEST_SKIP() << "no virtual controllers here: " << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Takes in the arrival of the pad, so those events do not mix with the first press.
        Pump();
    }
    void TearDown() override
    {
        // googletest runs TearDown even after a skip in SetUp, when there may be no joystick or
        // device.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        // Delivers the removal while pads still exists to handle it.
        Pump();
        pads.reset();
    }

    std::vector<InputEvent> Pump()
    {
        // A value set on a virtual device turns into events only when SDL updates its joysticks.
        SDL_JoystickUpdate();
        std::vector<InputEvent> events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads->Translate(e, events);
        return events;
    }
    std::vector<InputEvent> Button(SDL_GameControllerButton button, bool down)
    {
        // The device was attached with the controller's own number of buttons, and the
        // controller's button numbers serve as its joystick indexes.
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        return Pump();
    }
    std::vector<InputEvent> Stick(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        return Pump();
    }

    // Cuts events down to the type and key, so the tests can compare whole lists without the other
    // fields.
    static std::vector<std::pair<InputEvent::Type, Key>> Keys(const std::vector<InputEvent>& events)
    {
        std::vector<std::pair<InputEvent::Type, Key>> keys;
        for (const InputEvent& e : events) keys.emplace_back(e.type, e.key);
        return keys;
    }

    std::unique_ptr<Gamepads> pads;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

constexpr auto Down = InputEvent::Type::KeyDown;
constexpr auto Up = InputEvent::Type::KeyUp;

} // namespace

TEST_F(GamepadsTest, ButtonsPressTheKeysOfTheFocusModelAndTheTable)
{
    const std::vector<std::pair<SDL_GameControllerButton, Key>> cases{
        {SDL_CONTROLLER_BUTTON_A, Key::Return},
        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_START, Key::Escape},
        {SDL_CONTROLLER_BUTTON_X, Key::D},
        {SDL_CONTROLLER_BUTTON_Y, Key::U},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Tab},
    };
    // The complete list is compared, so a press or release that gave an extra event would fail
    // too. B and Start both give Escape.
    for (const auto& [button, key] : cases) {
        EXPECT_EQ(Keys(Button(button, true)), (std::vector<std::pair<InputEvent::Type, Key>>{{Down, key}}))
            << SDL_GameControllerGetStringForButton(button);
        EXPECT_EQ(Keys(Button(button, false)), (std::vector<std::pair<InputEvent::Type, Key>>{{Up, key}}));
    }
    // The left shoulder is Shift+Tab: Shift held around the Tab.
    EXPECT_EQ(Keys(Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)),
              (std::vector<std::pair<InputEvent::Type, Key>>{{Down, Key::LeftShift}, {Down, Key::Tab}}));
    // The release runs in reverse order, so Tab goes up while Shift is still held.
    EXPECT_EQ(Keys(Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false)),
              (std::vector<std::pair<InputEvent::Type, Key>>{{Up, Key::Tab}, {Up, Key::LeftShift}}));
}

// Axis values run from -32768 to 32767. Here 6000 gives nothing, 30000 presses Right, 32000 and
// 12000 leave it held, and 0 releases it. Letting go at a lower value than the press needs keeps a
// stick trembling at the edge from repeating the key.
TEST_F(GamepadsTest, AStickCountsOncePerPushPastTheDeadZone)
{
    // A small drift is nothing; a push is one arrow held until the stick comes back.
    EXPECT_TRUE(Stick(SDL_CONTROLLER_AXIS_LEFTX, 6000).empty());
    EXPECT_EQ(Keys(Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000)),
              (std::vector<std::pair<InputEvent::Type, Key>>{{Down, Key::Right}}));
    EXPECT_TRUE(Stick(SDL_CONTROLLER_AXIS_LEFTX, 32000).empty());
    // Between half the dead zone and the dead zone the push still holds.
    EXPECT_TRUE(Stick(SDL_CONTROLLER_AXIS_LEFTX, 12000).empty());
    EXPECT_EQ(Keys(Stick(SDL_CONTROLLER_AXIS_LEFTX, 0)),
              (std::vector<std::pair<InputEvent::Type, Key>>{{Up, Key::Right}}));
    // Straight across: the old arrow goes before the new one comes.
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    // SDL's vertical axis grows downwards, so 30000 was Down and -30000 is Up. Without the release
    // first, both arrows would be held at once.
    EXPECT_EQ(Keys(Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000)),
              (std::vector<std::pair<InputEvent::Type, Key>>{{Up, Key::Down}, {Down, Key::Up}}));
}
