/*
 * Moves a simulated pointer over buttons and counts the clicks and hovers they report. In the
 * first half Screen hands the pointer to bare buttons through UpdateCursor each frame, and the
 * tests read what it found, which button was clicked and whether the press is left for components
 * that update later. The second half uses buttons from WidgetTemplates, with light, click
 * animation and templates, on a screen that stops listening while an input claim blocks it. Down
 * and Up let one frame pass each, and the expected hover counts rest on that.
 */
#include "ui/widgets/s_Button.h"

#include "../UiFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "startup/InputClaim.h"
#include "startup/s_Common.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_ButtonTemplates.h"

#include <string>

using platform::Vector2;

namespace {

// A screen that hands the pointer to its own buttons every frame.
class Screen : public platform::Component {
public:
    bool found = false;

protected:
    // The result tells whether one of this screen's own buttons is under the pointer, even one
    // that refuses the click.
    void Update() override { found = s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject()); }
};

class ButtonTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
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
        // The callbacks keep a reference to this slot, so the array must not move. A test that
        // sets made_ back to 0 reuses slots that older buttons still count into, and must switch
        // those buttons off first.
        Counted& counted = made[made_++];
        // Assigning a new value also sets both counts back to 0 when a slot is used again.
        counted = Counted{button};
        button->onClick.emplace_back([&counted] { ++counted.clicks; });
        button->onOver.emplace_back([&counted] { ++counted.overs; });
        return counted;
    }
    Counted& Make(Vector2 at = {}) { return Make(at, &screen->gameObject()); }

    Screen* screen = nullptr;
    Counted made[2];
    int made_ = 0;
    static constexpr Vector2 kOutside{5, 3};
};

TEST_F(ButtonTest, APressOnTheButtonClicksItOnceWhereverTheReleaseLands)
{
    Counted& ok = Make();
    Move({0.5f, 0.2f});
    Frames(1);
    EXPECT_EQ(ok.clicks, 0);
    // Hovers are counted per frame, so the check asks only for at least one.
    EXPECT_GE(ok.overs, 1);
    EXPECT_TRUE(screen->found);

    Down({0.5f, 0.2f});
    // The click comes with the press itself, in the same frame; the release below adds nothing.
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
    // The one extra hover is from the frame of the release, when the pointer is back over the
    // button.
    EXPECT_EQ(ok.overs, overs + 1);
}

TEST_F(ButtonTest, ADisabledOrStoppedButtonStillHoversButIgnoresThePress)
{
    struct Row {
        bool disabled, doUpdate;
    };
    // One row is disabled, the other enabled but with its updating off; both must refuse the press
    // and still count a hover in each of the two frames.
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

TEST_F(ButtonTest, TheTopButtonTakesTheClickFromTheButtonBelowAndTheTableUnlessItLetsItThrough)
{
    // What looks at the frame's presses after the screen's buttons, as the table does.
    struct Table : platform::Component {
        int presses = 0;
        void Update() override { presses += platform::Input::GetMouseButtonDown(platform::MouseButton::Primary); }
    };
    Table* table = platform::GameObject::Create("table")->AddComponent<Table>();

    // The defaults describe a plain button on top: it takes the click, ends the search and leaves
    // nothing for the button below or the table. A row names just what differs from that.
    struct Row {
        const char* what;
        bool doBreak = true, invisible = false, doResetInput = true, disabled = false;
        bool tutorial = false, ignoreTutorial = false;
        int topClicks = 1, belowClicks = 0, belowOvers = 0, tablePresses = 0;
    };
    // Two things are decided apart. doBreak ends the search, so without it the lower button at
    // least hovers. The press is consumed unless the button is invisible, has doResetInput off, or
    // a tutorial is running from which it is not exempt. So the invisible button alone leaves the
    // press to the table, while with doBreak off as well the lower button gets it first and
    // consumes it.
    const Row rows[] = {
        {.what = "stops the search and consumes"},
        {.what = "a disabled one consumes too", .disabled = true, .topClicks = 0},
        {.what = "invisible", .invisible = true, .tablePresses = 1},
        {.what = "passes the pointer on", .doBreak = false, .belowOvers = 1},
        // The click goes on to the button below, which consumes it.
        {.what = "passes the click on", .doBreak = false, .invisible = true, .belowClicks = 1, .belowOvers = 1},
        {.what = "no reset", .doBreak = false, .doResetInput = false, .belowClicks = 1, .belowOvers = 1},
        {.what = "in a tutorial",
         .doBreak = false,
         .tutorial = true,
         .belowClicks = 1,
         .belowOvers = 1,
         .tablePresses = 1},
        {.what = "exempt from the tutorial",
         .doBreak = false,
         .tutorial = true,
         .ignoreTutorial = true,
         .belowOvers = 1},
    };
    for (const Row& row : rows) {
        made_ = 0;
        // Made second, so drawn above and found first.
        Counted& below = Make();
        Counted& top = Make({0.5f, 0});
        top.button->doBreak = row.doBreak;
        top.button->invisible = row.invisible;
        top.button->doResetInput = row.doResetInput;
        top.button->SetDisabled(row.disabled);
        top.button->ignoreTutorial = row.ignoreTutorial;
        s_Common::isTutorialNow = row.tutorial;
        table->presses = 0;

        // The lower button covers x from -1 to 1 and the top one from -0.5 to 1.5, so 0.25 is on
        // both.
        Down({0.25f, 0});
        EXPECT_EQ(top.clicks, row.topClicks) << row.what;
        EXPECT_EQ(below.clicks, row.belowClicks) << row.what;
        EXPECT_EQ(below.overs, row.belowOvers) << row.what;
        EXPECT_EQ(table->presses, row.tablePresses) << row.what;
        EXPECT_TRUE(screen->found) << row.what;
        // The release makes the next row's Down a new press, and both buttons go inactive because
        // the next row counts into their slots.
        Up({0.25f, 0});
        below.button->gameObject().SetActive(false);
        top.button->gameObject().SetActive(false);
    }
}

TEST_F(ButtonTest, AButtonOfAnotherPanelHoversButIsNeitherClickedNorFound)
{
    auto* other = platform::GameObject::Create("Shop");
    Counted& foreign = Make({}, other);
    // The pointer is right on the button, but its owner is Shop and the screen searches on its own
    // behalf, so only the hover gets through.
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
    // The pointer is still held from the press that missed, so it has to be released before a new
    // press can begin.
    Up({0, 0});
    Down({0, 0});
    EXPECT_EQ(ok.clicks, 1);
}

} // namespace

namespace {

// A screen that listens only while no input claim blocks it, as every screen does.
class ListeningScreen : public platform::Component {
protected:
    void Update() override
    {
        if (!InputClaim::BlockedFor(gameObject()))
            s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject());
    }
};

// Buttons as the game builds them: plate, light, focus ring and the click animation.
class BuiltButtonTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        screen = &platform::GameObject::Create("Screen")->AddComponent<ListeningScreen>()->gameObject();
        button = WidgetTemplates::MakeButton(*screen, *screen, "ok", {}, {2, 1}, txt_Button{}, 0);
        button->onClick.emplace_back([this] { ++clicks; });
        // One frame, so that the button has started before a test touches it.
        Frames(1);
    }
    // Long enough for any click animation to end.
    void AnimationEnds() { Frames(20); }

    platform::GameObject* screen = nullptr;
    s_Button* button = nullptr;
    int clicks = 0;
};

TEST_F(BuiltButtonTest, OverLightsPressAnimatesAndBlocksUntilTheMiddleDisabledLooksGreyAndRefuses)
{
    Move({0, 0});
    Frames(1);
    EXPECT_TRUE(button->lightObj->activeSelf());
    // The light is near its full level almost at once, whereas going out takes time, so the check
    // after the pointer leaves waits 30 frames.
    EXPECT_GT(button->LightLevel(), button->lightUpMaxLevel - 0.05f);
    Move({5, 3});
    Frames(30);
    EXPECT_FALSE(button->lightObj->activeSelf()) << "the light fades once the pointer left";

    Down({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsAnimationNow());
    EXPECT_TRUE(s_Common::inputIsBlocked) << "the click animation blocks input up to its middle";
    // The frame counts bracket the animation. Five frames after the press the plate is still
    // smaller than normal; by about the twelfth the middle is past and input is free again; twenty
    // more bring it to the end and back to scale 1.
    Frames(4);
    EXPECT_LT(button->sprRend->transform().localScale().x, 1) << "pressed in";
    Up({0, 0});
    Frames(6);
    EXPECT_FALSE(s_Common::inputIsBlocked);
    AnimationEnds();
    EXPECT_FALSE(button->IsAnimationNow());
    EXPECT_FLOAT_EQ(button->sprRend->transform().localScale().x, 1);

    // Kept before disabling, so that enabling can be checked to bring back this very colour and
    // not just some other one.
    const platform::Color enabledColor = button->txt->color();
    button->SetDisabled(true);
    EXPECT_EQ(button->sprRend->sprite(), button->pDisabledSprite);
    EXPECT_EQ(button->txt->color(), button->gsTxtColor);
    EXPECT_FALSE(button->CanFocus());
    // The refused press must leave no trace: no click, no animation and no block on input.
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsAnimationNow());
    EXPECT_FALSE(s_Common::inputIsBlocked);

    button->SetDisabled(false);
    EXPECT_EQ(button->sprRend->sprite(), button->pEnabledSprite);
    EXPECT_EQ(button->txt->color(), enabledColor);
}

TEST_F(BuiltButtonTest, AMessageOpenedByTheClickStaysModalThroughTheAnimationsEvents)
{
    // The action runs either at the press or at the middle of the animation, which is also where
    // the button gives up its own block. In both cases the message's claim must outlast the
    // button's.
    for (const bool atMiddle : {false, true}) {
        InputClaim message;
        button->actionAtMiddleAnimation = atMiddle;
        button->onClick.emplace_back([&message] { message.Take(); });
        Click({0, 0});
        AnimationEnds();
        EXPECT_EQ(clicks, 1) << atMiddle;
        EXPECT_TRUE(message.Held());
        EXPECT_TRUE(s_Common::inputIsBlocked) << "the button's end of animation left the message modal";
        Click({0, 0});
        EXPECT_EQ(clicks, 1) << "the screen below the message is deaf";

        // The claim is released so that the next round's click gets through, and the callback is
        // removed because it refers to message, which ends with this round.
        message.Release();
        button->onClick.pop_back();
        clicks = 0;
    }
}

TEST_F(BuiltButtonTest, AButtonHiddenOrDestroyedMidAnimationLeavesInputOpen)
{
    Down({0, 0});
    ASSERT_TRUE(s_Common::inputIsBlocked);
    button->gameObject().SetActive(false);
    // No frame runs in between: hiding the button must give the block back at once, since a hidden
    // button has no animation left to reach its middle.
    EXPECT_FALSE(s_Common::inputIsBlocked);
    button->gameObject().SetActive(true);
    EXPECT_FALSE(button->IsAnimationNow());

    // The first press is still held, so it is released before the button is pressed again.
    Up({0, 0});
    Down({0, 0});
    ASSERT_TRUE(s_Common::inputIsBlocked);
    platform::Destroy(&button->gameObject());
    Frames(1);
    EXPECT_FALSE(s_Common::inputIsBlocked);
}

TEST_F(BuiltButtonTest, ATemplateGivesItsLookAndATextRecordItsScaleUnlessIgnored)
{
    auto* catalogue = platform::GameObject::Create("templates")->AddComponent<s_ButtonTemplates>();
    // The model is 3 x 1.5 and the button under test 2 x 1, so equal hit areas later on prove that
    // the size was taken from the template.
    s_Button* model = WidgetTemplates::MakeButton(*screen, catalogue->gameObject(), "t7", {}, {3, 1.5f}, txt_Button{},
                                                  0);
    model->SetTemplate(7);
    catalogue->buttons.emplace_back(model);

    txt_Button record;
    record.text = "Play";
    record.templateNumber = 7;
    record.buttonScale = {1.2f, 1.2f, 1};
    record.textScale = {1, 1, 1};
    button->AssignTextData(&record);
    EXPECT_EQ(button->pEnabledSprite, model->pEnabledSprite);
    EXPECT_EQ(button->box2d->size, model->box2d->size);
    EXPECT_EQ(button->transform().localScale(), record.buttonScale);
    EXPECT_EQ(button->txt->text(), "Play");

    s_Button* own = WidgetTemplates::MakeButton(*screen, *screen, "own", {4, 0}, {2, 1}, txt_Button{}, 0);
    const platform::SpritePtr look = own->pEnabledSprite;
    // A number that no template has: the button keeps its own look but still takes the record's
    // scale.
    record.templateNumber = txt_Button::kNoTemplate;
    own->AssignTextData(&record);
    EXPECT_EQ(own->pEnabledSprite, look) << "no template has 250";
    EXPECT_EQ(own->transform().localScale(), record.buttonScale);
    own->ignoreTemplate = true;
    // The assignment above left the scale at 1.2, so it is set back by hand. Only then does a
    // scale of 1 at the end show that ignoreTemplate keeps out the record's scale as well as the
    // template's look.
    own->transform().SetLocalScale({1, 1, 1});
    record.templateNumber = 7;
    own->AssignTextData(&record);
    EXPECT_EQ(own->pEnabledSprite, look);
    EXPECT_EQ(own->transform().localScale(), (platform::Vector3{1, 1, 1}));
}

} // namespace
