#pragma once

#include "audio/TSfxNames.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Ref.h"
#include "startup/InputClaim.h"
#include "ui/text/TextRecords.h"
#include "ui/widgets/s_Focusable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Transform;
} // namespace platform

// Every clickable thing of the interface: a sprite, a label and a hit area tagged "Button".
// Its screen hands it the pointer every frame; a primary press on it (or Enter on its focus)
// plays the click animation and runs its click actions. While the animation runs up to its
// middle the button holds its own input claim, so the rest of the interface waits for it; the
// claim goes when the button is hidden or destroyed, never leaving input blocked.
class s_Button : public s_Focusable, public platform::AnimationEventReceiver {
public:
    using Action = std::function<void()>;
    // The name of the click animation's clip.
    static constexpr std::string_view kClickClip = "button_click_0";

    std::vector<Action> onClick;
    std::vector<Action> onOver;
    // The panel the button belongs to: only its own screen's buttons react.
    platform::Ref<platform::GameObject> owner;
    // The light's alpha while the pointer is over the button.
    float lightUpMaxLevel = 0.5f;
    // Keeps its own look and scale whatever text record is applied.
    bool ignoreTemplate = false;
    // Its screen handles the press itself.
    bool onPressedMode = false;
    // The light fades in real time, also while the game is paused.
    bool unscaledMode = false;
    bool doAnimate = true;
    bool doSound = true;
    bool ignoreTutorial = false;
    // Lets its click through to whatever else looks at the frame's input.
    bool invisible = false;
    // A click on it is consumed: nothing after it in the frame sees the press (Input::ConsumeFrame).
    // Not while a tutorial runs and the button is not exempt from it: the tutorial sees the press.
    bool doResetInput = true;
    bool doUpdate = true;
    // The search for buttons under the pointer stops here.
    bool doBreak = true;
    // A click is accepted while the click animation still runs.
    bool doAnimClick = true;
    // The click's actions wait for the middle of the animation.
    bool actionAtMiddleAnimation = false;
    // What a click sounds like: a field of the sound catalogue.
    TSfxNames::Source TSfxNames::*clickSound = &TSfxNames::sfx_button_click;

    platform::SpritePtr pEnabledSprite, pDisabledSprite;
    platform::Ref<platform::GameObject> additionalDisabledObj;
    platform::Ref<platform::SpriteRenderer> sprRend;
    platform::Ref<platform::GameObject> lightObj;
    platform::Ref<platform::SpriteRenderer> lightSprRend;
    platform::Ref<platform::Animation> anim;
    platform::Ref<platform::BoxCollider2D> box2d;
    platform::Ref<platform::TextLabel> txt;
    // The plain label shown instead in low quality; may be absent.
    platform::Ref<platform::TextLabel> txt_sm2;
    // The label's colour while disabled.
    platform::Color gsTxtColor{0.55f, 0.55f, 0.55f, 1};

    bool Disabled() const { return disabled; }
    void SetDisabled(bool value);
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    int Template() const { return templateNumber; }
    // Takes the look of the first template button with this number; none, no change.
    void SetTemplate(int value);
    bool IsAnimationNow() const { return isAnimationNow; }
    float LightLevel() const { return lightLevel; }
    // Template, scale (unless ignoreTemplate), the label's layout and the words.
    void AssignTextData(const txt_Button* iTxtData);
    // The label's colour now is the enabled one; only the first call counts.
    void SaveDefaultColor();

    // Offers the pointer to the buttons under iPos; true when one was there. Only buttons owned
    // by an object named like iOwner react when iOwner is given.
    static bool UpdateCursor(platform::Vector2 iPos, const platform::GameObject* iOwner);
    // One object under the pointer: hover, and a click when the primary button went down, which
    // it consumes unless invisible or doResetInput says otherwise.
    static bool UpdateButtonTr(const platform::Transform& iTr, const platform::GameObject* iOwner);

    void OnClick();
    void DoClick();
    void OnOver();
    void EnableCollision(bool value);
    void OnAnimationMiddle();
    void OnAnimationFinished();

    bool CanFocus() const override;
    void Press() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowLight(float level);

    bool disabled = false;
    int templateNumber = 5;
    std::string text;
    platform::Color defaultTxtColor;
    bool defaultColorWasSaved = false;
    bool isAnimationNow = false;
    float lightLevel = 0;
    InputClaim animationClaim;
};
