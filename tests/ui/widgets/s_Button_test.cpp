#include "ui/widgets/s_Button.h"

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/math/OrthoView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using platform::InputEvent;
using platform::MouseButton;
using platform::Vector2;

namespace {

// A screen that hands the pointer to its own buttons every frame.
class Screen : public platform::Component {
public:
    bool found = false;

protected:
    void Update() override { found = s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject()); }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        screen = platform::GameObject::Create("Screen")->AddComponent<Screen>();
    }

    struct Counted {
        s_Button* button;
        int clicks = 0;
        int overs = 0;
    };
    // A 2 x 1 button at this place, counting its clicks and hovers.
    Counted& Make(Vector2 at, platform::GameObject* owner)
    {
        auto* object = platform::GameObject::Create("button");
        object->SetTag("Button");
        object->transform().SetPosition({at.x, at.y, 0});
        auto* button = object->AddComponent<s_Button>();
        button->owner = owner;
        button->txt = object->AddComponent<platform::TextLabel>(std::string());
        auto* area = object->AddComponent<platform::BoxCollider2D>();
        area->size = {2, 1};
        button->box2d = area;
        Counted& counted = made[made_++];
        counted = Counted{button};
        button->onClick.emplace_back([&counted] { ++counted.clicks; });
        button->onOver.emplace_back([&counted] { ++counted.overs; });
        return counted;
    }
    Counted& Make(Vector2 at = {}) { return Make(at, &screen->gameObject()); }

    // The pointer onto a world point, then one frame with the event.
    void At(Vector2 world, InputEvent event)
    {
        Move(world);
        backend.At(frame, event);
        host.RunFrame();
    }
    // The pointer onto a world point for the next frame.
    void Move(Vector2 world)
    {
        const Vector2 design{platform::OrthoView::kDesignWidth, platform::OrthoView::kDesignHeight};
        backend.At(++frame, InputEvent::PointerMoved(platform::OrthoView{}.WorldToScreen(world, design)));
    }
    void Down(Vector2 world) { At(world, InputEvent::ButtonDown(MouseButton::Primary)); }
    void Up(Vector2 world) { At(world, InputEvent::ButtonUp(MouseButton::Primary)); }

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    Screen* screen = nullptr;
    Counted made[2];
    int made_ = 0;
    std::int64_t frame = 0;
    static constexpr Vector2 kOutside{5, 3};
};

TEST_F(ButtonTest, APressOnTheButtonClicksItOnceWhereverTheReleaseLands)
{
    Counted& ok = Make();
    Move({0.5f, 0.2f});
    host.RunFrame();
    EXPECT_EQ(ok.clicks, 0);
    EXPECT_GE(ok.overs, 1);
    EXPECT_TRUE(screen->found);

    Down({0.5f, 0.2f});
    EXPECT_EQ(ok.clicks, 1);
    Up({0.5f, 0.2f});
    EXPECT_EQ(ok.clicks, 1);

    Down({-0.5f, 0});
    EXPECT_EQ(ok.clicks, 2);
    Up(kOutside);
    EXPECT_EQ(ok.clicks, 2);

    // Outside it neither hovers nor clicks, and a release that comes back over it is no click.
    const int overs = ok.overs;
    Down(kOutside);
    EXPECT_FALSE(screen->found);
    Up({0, 0});
    EXPECT_EQ(ok.clicks, 2);
    EXPECT_EQ(ok.overs, overs + 1);
}

TEST_F(ButtonTest, ADisabledOrStoppedButtonStillHoversButIgnoresThePress)
{
    struct Row {
        bool disabled, doUpdate;
    };
    for (const Row row : {Row{true, true}, Row{false, false}}) {
        made_ = 0;
        Counted& ok = Make({-4, 0});
        ok.button->SetDisabled(row.disabled);
        ok.button->doUpdate = row.doUpdate;
        Down({-4, 0});
        Up({-4, 0});
        EXPECT_EQ(ok.clicks, 0) << row.disabled;
        EXPECT_EQ(ok.overs, 2) << row.disabled;
        EXPECT_TRUE(screen->found);
        ok.button->gameObject().SetActive(false);
    }
}

TEST_F(ButtonTest, OverlappingButtonsReactOneAtATimeUnlessTheFirstLetsThePointerThrough)
{
    Counted& a = Make();
    Counted& b = Make({0.5f, 0});
    Down({0.25f, 0});
    EXPECT_EQ(a.clicks + b.clicks, 1);
    EXPECT_EQ(a.overs + b.overs, 1);

    a.button->doBreak = b.button->doBreak = false;
    Up({0.25f, 0});
    Down({0.25f, 0});
    EXPECT_EQ(a.clicks + b.clicks, 3);
    EXPECT_TRUE(screen->found);
}

TEST_F(ButtonTest, AButtonOfAnotherPanelHoversButIsNeitherClickedNorFound)
{
    auto* other = platform::GameObject::Create("Shop");
    Counted& foreign = Make({}, other);
    Down({0, 0});
    EXPECT_EQ(foreign.overs, 1);
    EXPECT_EQ(foreign.clicks, 0);
    EXPECT_FALSE(screen->found);
}

TEST_F(ButtonTest, TheTextShowsOnItsLabelAndTheHitAreaCanBeSwitchedOff)
{
    Counted& ok = Make();
    ok.button->SetText("Continue");
    EXPECT_EQ(ok.button->Text(), "Continue");
    EXPECT_EQ(ok.button->txt->text(), "Continue");

    ok.button->EnableCollision(false);
    Down({0, 0});
    EXPECT_EQ(ok.overs, 0);
    EXPECT_EQ(ok.clicks, 0);
    ok.button->EnableCollision(true);
    Up({0, 0});
    Down({0, 0});
    EXPECT_EQ(ok.clicks, 1);
}

} // namespace
