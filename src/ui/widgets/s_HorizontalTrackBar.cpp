/*
 * Maps a knob's local x within dragRange to a value from 0 to 1, and stores it as a volume when
 * dragIndex names one. Pointer and arrow keys both end in PlaceLocal, which clamps, then Write,
 * which saves and updates the sound. A drag begins with a press given to UpdateMouse; Update only
 * carries on one already begun.
 */
#include "ui/widgets/s_HorizontalTrackBar.h"

#include "audio/s_Audio.h"
#include "platform/input/Input.h"
#include "platform/io/Settings.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Statics.h"
#include "startup/InputClaim.h"

// Shared by the sliders: the dragIndex of the one being dragged, or -1 for none.
int s_HorizontalTrackBar::draged_object = -1;

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_HorizontalTrackBar::draged_object = -1; });
    return true;
}();
// A focused slider's step per arrow key.
constexpr float kKeyStep = 0.1f;
} // namespace

void s_HorizontalTrackBar::Start()
{
    Init();
    // Per-frame work only while a drag may be under way: the pointer's frames run anyway.
    KeepAwake(false);
}

void s_HorizontalTrackBar::Init()
{
    // Comes first, as both the placing and Value() depend on it. With a range of -3 to 3 the
    // length is 6, and a stored 0.25 puts the knob at -1.5.
    dragLength = dragRange.Max - dragRange.Min;
    if (dragIndex >= 0 && dragIndex < static_cast<int>(kVolumeKeys.size()))
        PlaceLocal(dragRange.Min +
                   platform::Settings::GetFloat(kVolumeKeys[static_cast<std::size_t>(dragIndex)], 1) * dragLength);
    Write();
}

float s_HorizontalTrackBar::Value() const
{
    const platform::GameObject* knob = drag.get();
    // An empty range would mean dividing by zero.
    if (!knob || dragLength <= 0) return 0;
    return (knob->transform().localPosition().x - dragRange.Min) / dragLength;
}

void s_HorizontalTrackBar::SetPushed(bool value)
{
    pushed = value;
    if (auto* knob = drag.get())
        knob->transform().SetLocalScale(value ? platform::Vector3{0.9f, 0.9f, 1} : platform::Vector3{1, 1, 1});
}

void s_HorizontalTrackBar::UpdateMouse(platform::Vector2 v)
{
    // The frame of the press only grabs the knob; it moves from the next held frame on.
    if (platform::Input::GetMouseButtonDown(platform::MouseButton::Primary)) {
        draged_object = dragIndex;
        SetPushed(true);
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_button_click);
    } else if (draged_object == dragIndex && platform::Input::GetMouseButton(platform::MouseButton::Primary)) {
        MoveTo(v.x);
    }
}

void s_HorizontalTrackBar::Update()
{
    using platform::Input;
    if (Input::GetMouseButtonUp(platform::MouseButton::Primary)) {
        SetPushed(false);
        draged_object = -1;
    } else if (!Input::GetMouseButton(platform::MouseButton::Primary)) {
        SetPushed(false);
    } else if (draged_object == dragIndex && !InputClaim::BlockedFor(gameObject())) {
        UpdateMouse(Input::pointerWorld());
    }
}

void s_HorizontalTrackBar::MoveTo(float iWorldX)
{
    auto* knob = drag.get();
    if (!knob) return;
    platform::Vector3 at = knob->transform().position();
    at.x = iWorldX;
    knob->transform().SetPosition(at);
    // The world position is set first so that the transform yields the matching local x, which is
    // then clamped to the range.
    PlaceLocal(knob->transform().localPosition().x);
    Write();
}

void s_HorizontalTrackBar::PlaceLocal(float iLocalX)
{
    auto* knob = drag.get();
    if (!knob) return;
    platform::Vector3 at = knob->transform().localPosition();
    at.x = platform::Mathf::Clamp(iLocalX, dragRange.Min, dragRange.Max);
    knob->transform().SetLocalPosition(at);
}

void s_HorizontalTrackBar::Write()
{
    if (dragIndex < 0 || dragIndex >= static_cast<int>(kVolumeKeys.size()) || !drag.get()) return;
    platform::Settings::SetFloat(kVolumeKeys[static_cast<std::size_t>(dragIndex)], Value());
    // Heard while the knob moves.
    s_Audio::UpdateVolume();
}

bool s_HorizontalTrackBar::Step(int iDirection)
{
    if (!drag.get()) return false;
    // One key moves the knob a tenth of the range: 0.6 units for a length of 6.
    PlaceLocal(drag->transform().localPosition().x + static_cast<float>(iDirection) * kKeyStep * dragLength);
    Write();
    // True even at an end of the range, so the arrow does not move the focus away.
    return true;
}
