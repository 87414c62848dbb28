#include "ui/widgets/s_Button.h"

#include "audio/s_Audio.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/Tags.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"

void s_Button::SetText(std::string value)
{
    text = std::move(value);
    if (auto* label = txt.get()) label->SetText(text);
}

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
        if (!own || own->name() != iOwner->name()) return false;
    }
    if (platform::Input::GetMouseButtonDown(platform::MouseButton::Primary) &&
        (button->ignoreTutorial || s_Tutorial::CheckForTutorialAction(TTutorialAction::ButtonClick, button)))
        button->OnClick();
    return true;
}

void s_Button::OnClick()
{
    if (!doUpdate || disabled) return;
    DoClick();
}

void s_Button::DoClick()
{
    // A copy, so that an action may change the list it came from.
    const auto actions = onClick;
    for (const Action& action : actions)
        if (action) action();
    if (doSound) s_Audio::PlaySfx(s_Audio::Sfx().sfx_button_click);
}

void s_Button::OnOver()
{
    for (const Action& action : onOver)
        if (action) action();
}

void s_Button::EnableCollision(bool value)
{
    if (auto* area = box2d.get()) area->SetEnabled(value);
}
