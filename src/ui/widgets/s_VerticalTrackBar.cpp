/*
 * Turns a knob's height into the first shown line of a list, and back. A drag goes from pointer to
 * knob to line, ending in FromKnob, while the wheel and the arrow keys go from line to knob
 * through ScrollTo. Both ways report the line through onFirstLine when it is set. The static
 * draged_object is shared by the sliders, so a drag on one keeps the wheel from moving the others.
 */
#include "ui/widgets/s_VerticalTrackBar.h"

#include "audio/s_Audio.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "startup/InputClaim.h"

#include <algorithm>

int s_VerticalTrackBar::draged_object = -1;

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_VerticalTrackBar::draged_object = -1; });
    return true;
}();
// Wheel movement below this is noise.
constexpr float kWheelDeadZone = 0.1f;
} // namespace

void s_VerticalTrackBar::Start()
{
    Init();
    KeepAwake(false);
}

void s_VerticalTrackBar::Init()
{
    dragLength = dragRange.Max - dragRange.Min;
    PlaceLocal(dragRange.Max);
    FromKnob();
}

void s_VerticalTrackBar::UpdateMouse(platform::Vector2 v)
{
    auto* knob = drag.get();
    if (!knob) return;
    // The press only takes hold of the knob; it moves from the next call on, while this slider's
    // index is the dragged one.
    if (platform::Input::GetMouseButtonDown(platform::MouseButton::Primary)) {
        draged_object = dragIndex;
        knob->transform().SetLocalScale({0.9f, 0.9f, 1});
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_button_click);
    } else if (draged_object == dragIndex) {
        platform::Vector3 at = knob->transform().position();
        at.y = v.y;
        knob->transform().SetPosition(at);
        // The pointer may be past an end, so the place is read back in local space and clamped
        // there.
        PlaceLocal(knob->transform().localPosition().y);
        FromKnob();
    }
}

void s_VerticalTrackBar::Update()
{
    using platform::Input;
    // Comes before the blocked check, so a release still ends the drag and restores the knob's
    // size while input is claimed elsewhere.
    if (Input::GetMouseButtonUp(platform::MouseButton::Primary)) {
        if (auto* knob = drag.get()) knob->transform().SetLocalScale({1, 1, 1});
        draged_object = -1;
        return;
    }
    if (draged_object != -1 || InputClaim::BlockedFor(gameObject())) return;
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel > kWheelDeadZone) ScrollTo(minLine - 1);
    else if (wheel < -kWheelDeadZone)
        ScrollTo(minLine + 1);
}

bool s_VerticalTrackBar::Step(int iDirection)
{
    ScrollTo(minLine + iDirection);
    return true;
}

void s_VerticalTrackBar::ScrollTo(int iLine)
{
    // A list that fits has no other first line, and the knob's place would divide by zero.
    if (Hidden() <= 0) return;
    minLine = std::clamp(iLine, 0, Hidden());
    if (onFirstLine) onFirstLine(minLine);
    PlaceLocal(dragRange.Min + (1 - static_cast<float>(minLine) / static_cast<float>(Hidden())) * dragLength);
}

void s_VerticalTrackBar::PlaceLocal(float iLocalY)
{
    auto* knob = drag.get();
    if (!knob) return;
    platform::Vector3 at = knob->transform().localPosition();
    at.y = platform::Mathf::Clamp(iLocalY, dragRange.Min, dragRange.Max);
    knob->transform().SetLocalPosition(at);
}

void s_VerticalTrackBar::FromKnob()
{
    const platform::GameObject* knob = drag.get();
    if (!knob || Hidden() <= 0 || dragLength <= 0) return;
    const float share = 1 - (knob->transform().localPosition().y - dragRange.Min) / dragLength;
    minLine = std::clamp(platform::Mathf::RoundToInt(share * static_cast<float>(Hidden())), 0, Hidden());
    if (onFirstLine) onFirstLine(minLine);
}
