/*
 * Drives panels with simulated presses and keys, frame by frame, and checks which panel gets the
 * input and when one closes. Make builds each panel inactive, with three buttons that count their
 * clicks; a test opens it and lets Settle run the fades and click animations out before judging
 * the next step. Open panels share s_PanelStack and the inputIsBlocked flag, so the tests read
 * both as panels open and close.
 */
#include "ui/panels/s_Panel.h"

#include "../UiFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "startup/s_Common.h"
#include "ui/panels/s_PanelStack.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_HorizontalTrackBar.h"

#include <string>

using platform::GameObject;

namespace {

class PanelTest : public UiFixture {
protected:
    struct Made {
        s_Panel* panel;
        s_Button* buttons[3];
        int clicks[3] = {};
    };
    // A panel with three buttons in a column at x on a 3 x 5 plate; its content fades.
    Made& Make(const char* name, float x)
    {
        // The click lambdas below hold a reference to this slot, so it must not move in memory:
        // hence a fixed array and not a growing vector. There are two slots and no bounds check,
        // so a test may call Make at most twice.
        Made& made = panels[count++];
        GameObject* root = GameObject::Create(name);
        made.panel = root->AddComponent<s_Panel>();
        GameObject* content = GameObject::Create("content", &root->transform());
        made.panel->content = content;
        auto* plate = content->AddComponent<platform::BoxCollider2D>();
        plate->offset = {x, 0};
        plate->size = {3, 5};
        for (int i = 0; i < 3; ++i) {
            // The centres come out at y = 1.5, 0 and -1.5, each button 1 high, which leaves bare
            // strips of plate 0.5 high between them.
            made.buttons[i] = WidgetTemplates::MakeButton(
                *root, *content, "b", {x, 1.5f - 1.5f * static_cast<float>(i), 0}, {2, 1}, txt_Button{}, 0);
            made.buttons[i]->onClick.emplace_back([&made, i] { ++made.clicks[i]; });
        }
        root->SetActive(false);
        return made;
    }
    void Settle() { Frames(60); }

    Made panels[2];
    int count = 0;
};

TEST_F(PanelTest, OnlyTheTopPanelTakesInputAndTheCancelKeyClosesItThenTheOneBelow)
{
    Made& below = Make("below", 0);
    Made& top = Make("top", 0);
    below.panel->Open();
    Settle();
    top.panel->Open();
    Settle();
    EXPECT_EQ(s_PanelStack::Top(), top.panel);

    // Both panels stand at x = 0, so this point lies on the first button of each and only the
    // stack order decides who is clicked.
    Click({0, 1.5f});
    Settle();
    EXPECT_EQ(top.clicks[0], 1);
    EXPECT_EQ(below.clicks[0], 0) << "nothing below the top panel sees input";

    Key(platform::Key::Escape);
    // The panel counts as closed right after the key, while its object stays active until the fade
    // is over; that is why activeSelf is checked only after Settle.
    EXPECT_FALSE(top.panel->IsOpen());
    EXPECT_EQ(s_PanelStack::Top(), below.panel);
    Settle();
    EXPECT_FALSE(top.panel->gameObject().activeSelf());
    EXPECT_TRUE(s_Common::inputIsBlocked) << "the panel below still holds its claim";
    Click({0, 1.5f});
    Settle();
    EXPECT_EQ(below.clicks[0], 1);

    Key(platform::Key::Escape);
    Settle();
    EXPECT_EQ(s_PanelStack::Top(), nullptr);
    EXPECT_FALSE(s_Common::inputIsBlocked);
}

// Counts the primary presses that reach it, as a screen's raw click handler would; made after
// the panels, so it looks at the frame's input after them.
struct PressCounter : platform::Component {
    int presses = 0;
    void Update() override { presses += platform::Input::GetMouseButtonDown(platform::MouseButton::Primary); }
};

TEST_F(PanelTest, AClickBesideTheTopPanelClosesOnlyItAndGoesNoFurther)
{
    Made& below = Make("below", -5);
    Made& top = Make("top", 0);
    auto* after = GameObject::Create("after")->AddComponent<PressCounter>();
    below.panel->Open();
    top.panel->Open();
    Settle();

    // Both points are on the plate (x to 1.5, y to -2.5) but off the buttons: 1.2 is past their
    // half width of 1, and -2.2 is under the last one, which ends at -2.
    Click({1.2f, 0.7f});
    Click({1.4f, -2.2f});
    Settle();
    EXPECT_TRUE(top.panel->IsOpen()) << "a click on the plate is no click beside it";
    EXPECT_EQ(after->presses, 2);

    // The lower panel spans x from -6.5 to -3.5, so this press is on its middle button, yet
    // outside the top plate.
    Down({-5, 0});
    EXPECT_FALSE(top.panel->IsOpen()) << "on the panel below is beside the top one";
    EXPECT_TRUE(below.panel->IsOpen());
    EXPECT_EQ(below.clicks[1], 0);
    EXPECT_EQ(after->presses, 2) << "the closing click is consumed";
    Up({-5, 0});
    Settle();

    below.panel->closeOnClickOutside = false;
    // Beside the plate again, but with the option off the panel neither closes nor consumes the
    // press, so the counter goes from 2 to 3.
    Click({5, 0});
    Settle();
    EXPECT_TRUE(below.panel->IsOpen());
    EXPECT_EQ(after->presses, 3);
    below.panel->closeOnClickOutside = true;
    Click({5, 0});
    Settle();
    EXPECT_FALSE(below.panel->IsOpen());
}

TEST_F(PanelTest, ThePressThatOpensAPanelDoesNotCloseIt)
{
    // Made before the panel, so the panel looks at the same press after it opened.
    struct Opener : platform::Component {
        s_Panel* panel = nullptr;
        void Update() override
        {
            if (platform::Input::GetMouseButtonDown(platform::MouseButton::Primary)) panel->Open();
        }
    };
    auto* opener = GameObject::Create("opener")->AddComponent<Opener>();
    opener->panel = Make("panel", 0).panel;
    // Shown once before, so it has started and looks at input in the frame it opens.
    opener->panel->Open();
    Settle();
    opener->panel->Close();
    Settle();
    // Well off the plate, so this press would close the panel at once if the panel counted it as a
    // click outside.
    Click({5, 0});
    EXPECT_TRUE(opener->panel->IsOpen());
}

TEST_F(PanelTest, TheKeyboardMovesTheMarkedFocusOverTheWidgetsThatCanTakeItAndPresses)
{
    Made& made = Make("panel", 0);
    made.buttons[1]->SetDisabled(true);
    auto* slider = WidgetTemplates::MakeVolumeSlider(*made.panel->content, "music", {0, -3, 0}, 0, 0);
    made.panel->Open();
    Settle();
    EXPECT_EQ(made.panel->Focused(), nullptr) << "no mark until the keyboard is used";

    Key(platform::Key::Tab);
    EXPECT_EQ(made.panel->Focused(), made.buttons[0]);
    EXPECT_TRUE(made.buttons[0]->focusMark->activeSelf());
    Key(platform::Key::Tab);
    EXPECT_EQ(made.panel->Focused(), made.buttons[2]) << "the disabled button is passed over";
    EXPECT_FALSE(made.buttons[0]->focusMark->activeSelf());
    Key(platform::Key::Down);
    EXPECT_EQ(made.panel->Focused(), slider);
    // The starting volume is not set here, so only the step of 0.1 is checked against the value
    // read beforehand.
    const float before = slider->Value();
    Key(platform::Key::Left);
    EXPECT_NEAR(slider->Value(), before - 0.1f, 1e-4f) << "a focused slider takes the arrows";
    EXPECT_NEAR(platform::AudioMixer::Level(platform::MixerGroup::Music), s_Common::GetMusicVolume(), 1e-4f)
        << "and the music is heard at the new volume at once";
    Key(platform::Key::Tab);
    EXPECT_EQ(made.panel->Focused(), made.buttons[0]) << "wraps round";
    // With true as its second argument Tab runs backwards, so from the first button it wraps to
    // the slider, the last in the order.
    Key(platform::Key::Tab, true);
    EXPECT_EQ(made.panel->Focused(), slider);
    Key(platform::Key::Up);
    EXPECT_EQ(made.panel->Focused(), made.buttons[2]);

    // The Settle between the two keys lets the first click's animation end, so that the second
    // press is taken as well.
    Key(platform::Key::Return);
    Settle();
    Key(platform::Key::Space);
    Settle();
    EXPECT_EQ(made.clicks[2], 2);
    EXPECT_EQ(made.clicks[0] + made.clicks[1], 0);
}

TEST_F(PanelTest, AClosedPanelsFaderCollectsItsColoursAgainAtFullAlpha)
{
    Made& made = Make("panel", 0);
    made.panel->Open();
    Settle();
    made.panel->Close();
    Settle();
    ASSERT_EQ(made.buttons[0]->txt->color().a, 0) << "closed at alpha 0";

    // The label is at alpha 0 now. If the fader took that for the full colour, the text would stay
    // invisible after the next Open.
    made.panel->RecollectFader();
    made.panel->Open();
    Settle();
    EXPECT_FLOAT_EQ(made.buttons[0]->txt->color().a, 1);
    EXPECT_FLOAT_EQ(made.panel->Shown(), 1);
}

} // namespace
