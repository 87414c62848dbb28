#pragma once

#include "core/ValueTypes.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/widgets/s_Focusable.h"

#include <array>
#include <string_view>

// A volume slider: a knob dragged along local x between dragRange's ends, storing its place as
// the volume 0..1 of its index (0 music, 1 effects, 2 ambience). Its screen hands it the press;
// the drag then follows the pointer until the primary button is released. With the focus,
// Left and Right move it a tenth.
class s_HorizontalTrackBar : public s_Focusable {
public:
    static constexpr std::array<std::string_view, 3> kVolumeKeys{"music", "sfx", "ambience"};
    // The index of the slider being dragged; -1 for none.
    static int draged_object;

    TRange dragRange{-3.15f, 3.15f};
    int dragIndex = 0;
    platform::Ref<platform::GameObject> drag;

    bool Pushed() const { return pushed; }
    void SetPushed(bool value);
    // The stored volume shown by the knob.
    void Init();
    // A pointer hit on the slider at world point v.
    void UpdateMouse(platform::Vector2 v);
    // The volume the knob stands for.
    float Value() const;

    bool Step(int iDirection) override;

protected:
    void Start() override;
    void Update() override;

private:
    void MoveTo(float iWorldX);
    void PlaceLocal(float iLocalX);
    void Write();

    float dragLength = 0;
    bool pushed = false;
};
