/*
 * Feeds lists of events to the input state one frame at a time and checks what the queries answer.
 * Presses and releases show for a single frame, while held buttons, the pointer position and the
 * screen size carry over to later frames. That state is shared by the whole program, so the
 * fixture resets it before and after each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Called without events it makes a quiet frame, which clears the presses, releases and wheel
    // of the one before.
    static void Frame(std::vector<InputEvent> events = {}) { Input::BeginFrame(events); }
};

TEST_F(InputTest, ButtonsGoDownAreHeldAndGoUp)
{
    Frame({InputEvent::ButtonDown(MouseButton::Primary)});
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Primary));
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Secondary));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Primary));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    Frame({InputEvent::ButtonUp(MouseButton::Primary)});
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Primary));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Primary));
    EXPECT_FALSE(Input::anyKey());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Primary));
}

// Held state alone would miss this, as the key is up both before and after the frame. Presses and
// releases are therefore noted apart from what is held.
TEST_F(InputTest, APressAndReleaseInOneFrameShowBoth)
{
    Frame({InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape),
           InputEvent::ButtonUp(MouseButton::Secondary)});
    EXPECT_TRUE(Input::cancelDown());
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Secondary)); // it was never down
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, RepeatsAreNoNewPressButReachTheTextField)
{
    Frame({InputEvent::KeyDown(Key::Return)});
    EXPECT_TRUE(Input::returnDown());
    // The second argument marks an automatic repeat. It leaves the key held and is no press, but
    // it is still listed with the text as an edit event, which makes two.
    Frame({InputEvent::KeyDown(Key::Return, true), InputEvent::Text(U"ab")});
    EXPECT_FALSE(Input::returnDown());
    EXPECT_TRUE(Input::GetKey(Key::Return));
    ASSERT_EQ(Input::editEvents().size(), 2u);
    EXPECT_EQ(Input::inputString(), U"ab");
    // The keypad's key counts as return too, even with the main one still held from the first
    // frame.
    Frame({InputEvent::KeyDown(Key::KeypadEnter)});
    EXPECT_TRUE(Input::returnDown());
    EXPECT_TRUE(Input::inputString().empty());
}

TEST_F(InputTest, WheelSumsOverTheFrameAndPointerMapsToTheWorld)
{
    Frame({InputEvent::Wheel({0, 1}), InputEvent::Wheel({0, 0.5f}), InputEvent::PointerMoved({960, 540}),
           InputEvent::PointerMoved({1060, 640})});
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 1.5f}));
    // The last move in the frame wins; positions are not summed as the wheel is.
    EXPECT_EQ(Input::mousePosition(), (Vector2{1060, 640}));
    // Measured from the centre of the default 1920x1080 screen: (1060 - 960) / 100 and (640 - 540)
    // / 100.
    EXPECT_EQ(Input::pointerWorld(), (Vector2{1, 1}));
    // Half the design size: 50 pixels a unit.
    Frame({InputEvent::ScreenResized({960, 540}), InputEvent::PointerMoved({530, 320})});
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    // The centre is now (480, 270), so (530 - 480) / 50 and (320 - 270) / 50 both give 1.
    EXPECT_EQ(Input::pointerWorld(), (Vector2{1, 1}));

    Input::SetScreenToWorld([](Vector2 pixels, Vector2 screen) { return pixels / screen.y; });
    // The replacement mapping receives the current 960x540 screen: 270 / 540 = 0.5 and 540 / 540 =
    // 1.
    EXPECT_EQ(Input::ScreenToWorld({270, 540}), (Vector2{0.5f, 1}));
}

TEST_F(InputTest, AConsumedFrameShowsNoPressReleaseOrWheelButKeepsWhatIsHeld)
{
    Frame({InputEvent::ButtonDown(MouseButton::Primary), InputEvent::KeyDown(Key::Escape),
           InputEvent::KeyDown(Key::Tab), InputEvent::KeyUp(Key::Tab), InputEvent::Wheel({0, 1}),
           InputEvent::PointerMoved({100, 200}), InputEvent::Text(U"a")});
    // Has to come after the frame's events are taken in. It hides presses, releases and the wheel,
    // but keeps held keys, the pointer and typed text; dropping the held state would lose the
    // release in the next frame.
    Input::ConsumeFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Primary));
    EXPECT_FALSE(Input::cancelDown());
    EXPECT_FALSE(Input::GetKeyDown(Key::Tab));
    EXPECT_FALSE(Input::GetKeyUp(Key::Tab));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Primary));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    EXPECT_EQ(Input::inputString(), U"a");

    // The next frame's input counts again.
    Frame({InputEvent::ButtonUp(MouseButton::Primary), InputEvent::KeyDown(Key::Tab)});
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Primary));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Primary));
}

TEST_F(InputTest, ScreenResizedOnlyInTheFrameTheSizeChanged)
{
    Frame({InputEvent::ScreenResized({1920, 1080})});
    // This is already the size after a reset, so the event changes nothing. A resize is judged by
    // comparing sizes, not by the arrival of an event.
    EXPECT_FALSE(Input::screenResized());
    Frame({InputEvent::ScreenResized({1920, 1200})});
    EXPECT_TRUE(Input::screenResized());
    EXPECT_EQ(Input::screenSize(), (Vector2{1920, 1200}));
    Frame();
    EXPECT_FALSE(Input::screenResized());
    Frame({InputEvent::ScreenResized({1920, 1200})});
    EXPECT_FALSE(Input::screenResized());
}

} // namespace
