#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "startup/InputClaim.h"
#include "ui/widgets/s_Focusable.h"

#include <cstdint>
#include <functional>
#include <vector>

class s_Alpha;

// A panel over a screen: it opens and closes with the one sequence every panel shares (its
// content fades and grows in along easing curve 0 over a dimming shadow, in real time so it
// works over the paused game) and holds an input claim scoped to itself while open, so the
// screens below are deaf and its own widgets are not. On top of the panel stack it hands the
// pointer to its own buttons and runs the keyboard focus: Tab and Down move it on, Shift+Tab
// and Up back, Left and Right move a focused slider (else the focus), Enter and Space press,
// the cancel key closes the panel, and so does a primary click beside it.
class s_Panel : public platform::Component {
public:
    // Opening and closing take 1 / speed seconds.
    float speed = 2;
    float shadowAlpha = 0.6f;
    // The cancel key closes the panel.
    bool closeOnCancel = true;
    // A primary click beside the panel, on none of its own hit areas, closes it and goes no
    // further. Its plate carries a hit area, so a click on the panel between its widgets stays.
    bool closeOnClickOutside = true;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::SpriteRenderer> shadow;
    // What runs when the panel has closed.
    std::vector<std::function<void()>> onClosed;
    // Asked instead of Close when the cancel key or a click beside the panel would close it,
    // so its screen decides (saves first, or stays open with a message).
    std::function<void()> onCloseAsked;
    // The owner moves the panel itself along its own curves: Open and Close then only take and
    // give up the claim, the place on the stack and the focus. Open stands the panel shown at
    // once; Close hides it and runs onClosed at once, so the owner closes it when its own
    // closing has played.
    bool ownerMoves = false;

    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Open, on top of the stack and not blocked: the pointer and keys are this panel's now.
    bool TakesInput() const;
    // 0 closed, 1 open.
    float Shown() const { return shown; }
    s_Focusable* Focused() const { return focused.get(); }
    // Moves the focus by iStep over the widgets that can take it, wrapping round.
    void MoveFocus(int iStep);
    // The content changed: the fader takes its targets and their colours again, at full
    // alpha, so a panel closed at alpha 0 does not keep its invisible colours.
    void RecollectFader();

protected:
    void Update() override;
    void OnDisable() override;

private:
    platform::Routine IShow(float iTo);
    // Closed: the claim goes, the panel hides (unless its owner moves it) and onClosed runs.
    void Closed();
    void Apply(float iShown);
    s_Alpha& Fader();
    void HandleKeys();
    bool ClickedBeside() const;
    void AskClose();

    platform::Ref<s_Alpha> fader;
    platform::Ref<s_Focusable> focused;
    platform::RoutineHandle showing;
    InputClaim claim;
    float shown = 0;
    bool open = false;
    std::int64_t openedFrame = -1;
};
