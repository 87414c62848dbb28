/*
 * Turns the pointer, or a key press on the focus, into a button's light, animation, sound and
 * actions. A click travels from UpdateCursor through UpdateButtonTr, Press and OnClick to DoClick,
 * which runs at once or waits for the clip's middle event. OnClick takes the input claim with the
 * animation; the middle event, the end event and OnDisable each release it. The look is set by
 * template, disabled state and text record, which all rely on the label's enabled colour being
 * saved before it is greyed.
 */
#include "ui/widgets/s_Button.h"

#include "audio/s_Audio.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_ButtonTemplates.h"

void s_Button::Awake()
{
    DefineOperation("OnAnimationMiddle", [this] { OnAnimationMiddle(); });
    DefineOperation("OnAnimationFinished", [this] { OnAnimationFinished(); });
}

void s_Button::Start()
{
    // In low quality without a plain label the main one stays on, so the words remain visible.
    if (auto* label = txt.get()) label->gameObject().SetActive(!s_Common::lowQuality || !txt_sm2.get());
    if (auto* plain = txt_sm2.get()) plain->gameObject().SetActive(s_Common::lowQuality);
    SaveDefaultColor();
    SetDisabled(disabled);
    // The light needs frames only while it fades.
    KeepAwake(false);
}

void s_Button::SetText(std::string value)
{
    text = std::move(value);
    if (auto* label = txt.get()) label->SetText(text);
    if (auto* plain = txt_sm2.get(); plain && s_Common::lowQuality) plain->SetText(text);
}

// There is no early return for an unchanged value: Start and SetTemplate pass the current state to
// apply the look again.
void s_Button::SetDisabled(bool value)
{
    disabled = value;
    // Must precede the SetColor below, or the grey could be saved as the enabled colour.
    SaveDefaultColor();
    if (auto* label = txt.get(); label && defaultColorWasSaved)
        label->SetColor(disabled ? gsTxtColor : defaultTxtColor);
    if (auto* plate = sprRend.get()) {
        const platform::SpritePtr& look = disabled ? pDisabledSprite : pEnabledSprite;
        // A missing sprite leaves the plate as it is.
        if (look) plate->SetSprite(look);
    }
    if (auto* extra = additionalDisabledObj.get()) extra->SetActive(disabled);
    // The focus cannot rest on a button that refuses presses.
    if (disabled) SetFocused(false);
}

void s_Button::SaveDefaultColor()
{
    if (defaultColorWasSaved) return;
    if (auto* label = txt.get()) {
        defaultTxtColor = label->color();
        defaultColorWasSaved = true;
    }
}

void s_Button::SetTemplate(int value)
{
    // The number is kept even when the look is not taken, so Template() still reports it.
    templateNumber = value;
    if (ignoreTemplate) return;
    const s_Button* model = s_ButtonTemplates::Find(value);
    // A catalogue button can find itself here and has nothing to copy.
    if (!model || model == this) return;
    pEnabledSprite = model->pEnabledSprite;
    pDisabledSprite = model->pDisabledSprite;
    if (auto* plate = sprRend.get(); plate && model->sprRend.get()) plate->SetSprite(model->sprRend->sprite());
    if (auto* light = lightSprRend.get(); light && model->lightSprRend.get())
        light->SetSprite(model->lightSprRend->sprite());
    if (auto* area = box2d.get(); area && model->box2d.get()) {
        area->size = model->box2d->size;
        area->offset = model->box2d->offset;
    }
    if (auto* label = txt.get(); label && model->txt.get()) label->SetRectSize(model->txt->rectSize());
    SaveDefaultColor();
    // The plate now has the model's current sprite; this picks the one for this button's own state
    // from the pair just copied.
    SetDisabled(disabled);
}

void s_Button::AssignTextData(const txt_Button* iTxtData)
{
    if (!iTxtData) return;
    SetTemplate(iTxtData->templateNumber);
    if (!ignoreTemplate) transform().SetLocalScale(iTxtData->buttonScale);
    if (auto* label = txt.get()) s_TextData::AssignText(label->gameObject(), *iTxtData);
    if (auto* plain = txt_sm2.get(); plain && s_Common::lowQuality)
        s_TextData::AssignText(plain->gameObject(), *iTxtData);
    SetText(iTxtData->text);
}

// Buttons with doBreak off let the search go on, so several overlapping ones can react in one
// call; the first accepted one with doBreak on ends it.
bool s_Button::UpdateCursor(platform::Vector2 iPos, const platform::GameObject* iOwner)
{
    bool found = false;
    for (platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll(iPos)) {
        const platform::GameObject& object = hit->gameObject();
        if (!object.CompareTag(Tags::Button) || !UpdateButtonTr(object.transform(), iOwner)) continue;
        const auto* button = object.GetComponent<s_Button>();
        if (button && button->doBreak) return true;
        found = true;
    }
    return found;
}

bool s_Button::UpdateButtonTr(const platform::Transform& iTr, const platform::GameObject* iOwner)
{
    auto* button = iTr.gameObject().GetComponent<s_Button>();
    if (!button) return false;
    button->OnOver();
    if (iOwner) {
        const platform::GameObject* own = button->owner.get();
        // Owners are compared by name, not identity, and a button without an owner is refused once
        // iOwner is given.
        if (!own || own->name() != iOwner->name()) return false;
    }
    if (!platform::Input::GetMouseButtonDown(platform::MouseButton::Primary)) return true;
    button->Press();
    // Also a refused click is the button's: it never falls through to the table below.
    if (!button->invisible && button->doResetInput && (!s_Common::isTutorialNow || button->ignoreTutorial))
        platform::Input::ConsumeFrame();
    return true;
}

void s_Button::Press()
{
    // With ignoreTutorial the test stops early and the tutorial is not asked about the click at
    // all.
    if (ignoreTutorial || s_Tutorial::CheckForTutorialAction(TTutorialAction::ButtonClick, this)) OnClick();
}

bool s_Button::CanFocus() const
{
    const platform::BoxCollider2D* area = box2d.get();
    // A missing hit area does not prevent focus, but one switched off through EnableCollision
    // does.
    return s_Focusable::CanFocus() && !disabled && doUpdate && !onPressedMode && (!area || area->enabled());
}

void s_Button::OnClick()
{
    if (!doUpdate || disabled || onPressedMode || (isAnimationNow && !doAnimClick)) return;
    if (auto* player = anim.get(); doAnimate && player) {
        animationClaim.Take();
        // With doAnimClick a second click can arrive while the clip still runs, so it is stopped
        // before being played again.
        player->Stop(kClickClip);
        player->Play(kClickClip);
        isAnimationNow = true;
    }
    if (!actionAtMiddleAnimation) DoClick();
}

void s_Button::OnAnimationMiddle()
{
    if (actionAtMiddleAnimation && doAnimate && anim.get()) DoClick();
    // Released after the actions, which therefore still run under the claim.
    animationClaim.Release();
}

void s_Button::OnAnimationFinished()
{
    // With doAnimClick off, this is what lets the button accept clicks again.
    isAnimationNow = false;
    animationClaim.Release();
}

void s_Button::DoClick()
{
    // A copy, so that an action may change the list it came from.
    const auto actions = onClick;
    for (const Action& action : actions)
        if (action) action();
    // clickSound is a pointer to member: the button remembers which field to play, and the source
    // is read from the catalogue at click time.
    if (doSound) s_Audio::PlaySfx(s_Audio::Sfx().*clickSound);
}

void s_Button::OnOver()
{
    // Unlike onClick this list is walked in place, so an action must not add to it or remove from
    // it. A disabled button runs these actions too, but does not light up.
    for (const Action& action : onOver)
        if (action) action();
    if (!disabled) ShowLight(lightUpMaxLevel);
}

void s_Button::ShowLight(float level)
{
    auto* light = lightObj.get();
    if (!light) return;
    lightLevel = level;
    light->SetActive(level > 0);
    if (auto* glow = lightSprRend.get()) {
        platform::Color color = glow->color();
        color.a = level;
        glow->SetColor(color);
    }
    // Update is needed only while some light is left; level 0 hides the object and lets the button
    // rest.
    KeepAwake(level > 0);
}

void s_Button::Update()
{
    const platform::GameObject* light = lightObj.get();
    if (!light || !light->activeSelf()) return;
    const float dt = unscaledMode ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    // From 0.5 with a step of 0.2 a frame, the level goes 0.3, 0.1, then 0, as the negative result
    // is cut off.
    const float next = lightLevel - s_Const::buttonsFadeOutSpeed * dt;
    ShowLight(next > 0 ? next : 0);
}

void s_Button::OnDisable()
{
    // A hidden button never plays its animation's events: its block ends here.
    isAnimationNow = false;
    animationClaim.Release();
    s_Focusable::OnDisable();
}

void s_Button::EnableCollision(bool value)
{
    if (auto* area = box2d.get()) area->SetEnabled(value);
}
