#include "ui/widgets/s_ScrollPanel.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "startup/InputClaim.h"
#include "startup/s_Common.h"

namespace {
// Of the distance left to the drag's target, the share covered each frame.
constexpr float kEase = 0.1f;
// A focused panel's scroll per arrow key, in world units.
constexpr float kKeyStep = 0.5f;
} // namespace

void s_ScrollPanel::OnEnable()
{
    scroll = previousScroll = bottomLimit;
    scrollDelta = 0;
    Apply();
}

void s_ScrollPanel::Apply()
{
    if (auto* moved = scrollObject.get()) {
        platform::Vector3 at = moved->localPosition();
        at.y = scroll;
        moved->SetLocalPosition(at);
    }
}

bool s_ScrollPanel::Step(int iDirection)
{
    previousScroll += static_cast<float>(iDirection) * kKeyStep;
    return true;
}

void s_ScrollPanel::Update()
{
    using platform::Input;
    if (InputClaim::BlockedFor(gameObject()) || s_Common::isTutorialNow) return;
    const platform::Vector2 pointer = Input::pointerWorld();
    if (Input::GetMouseButtonDown(platform::MouseButton::Primary)) {
        previousScroll = scroll;
        dragSavedCoords = {pointer.x, pointer.y, 0};
        scrollDelta = 0;
    }
    if (Input::GetMouseButton(platform::MouseButton::Primary)) scrollDelta = pointer.y - dragSavedCoords.y;
    const float target = previousScroll + scrollDelta;
    scroll += (target - scroll) * kEase;
    if (scroll > topLimit || scroll < bottomLimit) {
        // The drag starts again from here, so turning back moves the panel at once.
        previousScroll = scroll;
        scroll = scroll > topLimit ? topLimit : bottomLimit;
        dragSavedCoords = {pointer.x, pointer.y, 0};
        scrollDelta = 0;
    }
    Apply();
}
