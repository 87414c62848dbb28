/*
 * Takes a panel through opening, input and closing. Open pushes it on the stack, takes the input
 * claim and starts IShow; Close leaves the stack at once but keeps the claim until the fade has
 * ended in Closed. Each step of the fade goes through Apply, which derives content and shadow from
 * the single value shown. While the panel takes input, Update serves the pointer first, then a
 * click beside the panel, then the keys. With ownerMoves set there is no routine, and shown jumps
 * between 0 and 1.
 */
#include "ui/panels/s_Panel.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "startup/s_Common.h"
#include "ui/panels/s_PanelStack.h"
#include "ui/widgets/ScreenFocus.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>

namespace {
// The content's scale when shut; it grows to 1 as it opens.
constexpr float kClosedScale = 0.8f;
} // namespace

// Finds the fader on first use, or again once it is gone. An s_Alpha already on the content is
// reused, and a panel without content fades its own object.
s_Alpha& s_Panel::Fader()
{
    if (!fader.get()) {
        platform::GameObject& faded = content.get() ? *content : gameObject();
        s_Alpha* found = faded.GetComponent<s_Alpha>();
        fader = found ? found : faded.AddComponent<s_Alpha>();
    }
    return *fader;
}

void s_Panel::Open()
{
    gameObject().SetActive(true);
    open = true;
    openedFrame = platform::Time::frameCount();
    s_PanelStack::Push(*this);
    claim.Take(&gameObject());
    // Stops a closing still under way; left running, it would reach Closed and hide the panel just
    // reopened.
    StopRoutine(showing);
    if (ownerMoves) shown = 1;
    else
        showing = StartRoutine(IShow(1));
}

void s_Panel::Close()
{
    // A second call during the fade does nothing, so the closing does not restart and onClosed
    // runs once.
    if (!open) return;
    open = false;
    if (auto* widget = focused.get()) widget->SetFocused(false);
    focused.Reset();
    // The panel below becomes the top now, while this one's claim still holds until Closed.
    s_PanelStack::Remove(*this);
    StopRoutine(showing);
    if (ownerMoves) {
        shown = 0;
        Closed();
    } else {
        showing = StartRoutine(IShow(0));
    }
}

// Starts from the current shown value, so a reversal midway neither jumps nor changes pace: from
// 0.4 to 1 at speed 2 takes 0.6 / 2 = 0.3 seconds. The final Apply also covers a start already at
// the target.
platform::Routine s_Panel::IShow(float iTo)
{
    const float from = shown;
    const float length = std::abs(iTo - from);
    for (float t = 0; t < length;) {
        co_await platform::NextFrame{};
        t = std::min(length, t + platform::Time::unscaledDeltaTime() * speed);
        Apply(platform::Mathf::Lerp(from, iTo, length > 0 ? t / length : 1));
    }
    Apply(iTo);
    if (iTo > 0) co_return;
    Closed();
}

void s_Panel::Closed()
{
    // The screens below hear the player again.
    claim.Release();
    if (!ownerMoves) gameObject().SetActive(false);
    // Loops over a copy, so an action may change onClosed while it runs.
    const auto actions = onClosed;
    for (const auto& action : actions)
        if (action) action();
}

void s_Panel::Apply(float iShown)
{
    shown = iShown;
    const float eased = s_Common::PanelEasing().Evaluate(iShown);
    Fader().SetAlpha(eased);
    if (auto* faded = content.get()) {
        // Unclamped, so a curve that overshoots carries the content past full size: eased 0.5
        // gives scale 0.9, and 1.1 gives 1.02.
        const float scale = platform::Mathf::LerpUnclamped(kClosedScale, 1, eased);
        faded->transform().SetLocalScale({scale, scale, 1});
    }
    if (auto* dim = shadow.get()) {
        platform::Color color = dim->color();
        color.a = shadowAlpha * eased;
        dim->SetColor(color);
    }
}

void s_Panel::RecollectFader()
{
    // The fader took its colours at the alpha it stood at: give them back whole first.
    if (auto* old = fader.get()) {
        old->SetAlpha(1);
        platform::Destroy(old);
    }
    platform::GameObject& faded = content.get() ? *content : gameObject();
    fader = faded.AddComponent<s_Alpha>();
    // The new fader has taken its colours at full alpha and is now set back to the panel's present
    // state. The curve may leave 0..1, hence the clamp.
    fader->SetAlpha(platform::Mathf::Clamp01(s_Common::PanelEasing().Evaluate(shown)));
}

// The widgets are gathered anew on each call, so content may change between steps. If none can be
// chosen, the focus stays as it is.
void s_Panel::MoveFocus(int iStep)
{
    std::vector<s_Focusable*> widgets;
    const platform::GameObject& root = content.get() ? *content : gameObject();
    for (s_Focusable* widget : root.GetComponentsInChildren<s_Focusable>())
        if (widget->CanFocus()) widgets.push_back(widget);
    s_Focusable* chosen = ScreenFocus::Next(widgets, focused.get(), iStep);
    if (!chosen) return;
    if (auto* old = focused.get()) old->SetFocused(false);
    chosen->SetFocused(true);
    focused = chosen;
}

bool s_Panel::TakesInput() const
{
    return open && s_PanelStack::Top() == this && !InputClaim::BlockedFor(gameObject());
}

// Only the player's requests come through here; code that calls Close directly does not consult
// onCloseAsked.
void s_Panel::AskClose()
{
    if (onCloseAsked) onCloseAsked();
    else
        Close();
}

void s_Panel::Update()
{
    if (!TakesInput()) return;
    s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject());
    if (ClickedBeside()) {
        AskClose();
        // The click is spent here, so the screens below do not act on it as well.
        platform::Input::ConsumeFrame();
        return;
    }
    HandleKeys();
}

bool s_Panel::ClickedBeside() const
{
    using platform::Input;
    // A press that opened the panel in this frame is no click beside it.
    if (!closeOnClickOutside || openedFrame == platform::Time::frameCount() ||
        !Input::GetMouseButtonDown(platform::MouseButton::Primary))
        return false;
    // Hit areas outside this panel are ignored. A point that hits nothing counts as beside, since
    // none_of is true for an empty list.
    const auto hits = platform::Physics2D::OverlapPointAll(Input::pointerWorld());
    return std::none_of(hits.begin(), hits.end(),
                        [this](const platform::BoxCollider2D* hit) { return hit->transform().IsChildOf(transform()); });
}

void s_Panel::HandleKeys()
{
    using platform::Input;
    using platform::Key;
    if (closeOnCancel && Input::cancelDown()) {
        AskClose();
        return;
    }
    // A widget that went away or cannot take the focus now gives it up.
    if (s_Focusable* widget = focused.get(); widget && !widget->CanFocus()) {
        widget->SetFocused(false);
        focused.Reset();
    }
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    if (Input::GetKeyDown(Key::Tab)) MoveFocus(shift ? -1 : 1);
    if (Input::GetKeyDown(Key::Down)) MoveFocus(1);
    if (Input::GetKeyDown(Key::Up)) MoveFocus(-1);
    for (const auto& [key, step] : {std::pair{Key::Left, -1}, std::pair{Key::Right, 1}})
        if (Input::GetKeyDown(key)) {
            // Step reports whether the widget used the arrow itself, as a slider does; if not, the
            // arrow moves the focus.
            s_Focusable* widget = focused.get();
            if (!widget || !widget->Step(step)) MoveFocus(step);
        }
    // The focus is read again because the keys above may have moved it. Space belongs to the text
    // in a widget that takes typing, so only Enter presses that one.
    if (s_Focusable* widget = focused.get();
        widget && (Input::returnDown() || (Input::GetKeyDown(Key::Space) && !widget->TakesTyping())))
        widget->Press();
}

// Also cleans up when the object is disabled without Close; onClosed does not run then, and shown
// keeps its value.
void s_Panel::OnDisable()
{
    open = false;
    s_PanelStack::Remove(*this);
    claim.Release();
    if (auto* widget = focused.get()) widget->SetFocused(false);
    focused.Reset();
}
