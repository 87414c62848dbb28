#pragma once

#include "core/ValueTypes.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "ui/widgets/s_Focusable.h"

#include <functional>

// A list slider: a knob along local y between dragRange's ends picks the first shown line of a
// list of namesCount names shown linesCount at a time (top: line 0). The wheel scrolls a line at
// a time while nothing is dragged; a list that fits its lines has nothing to scroll, so then
// neither knob nor wheel moves it. With the focus, Left and Right scroll a line.
class s_VerticalTrackBar : public s_Focusable {
public:
    // The index of the slider being dragged; -1 for none.
    static int draged_object;

    TRange dragRange{-1.48f, 2.14f};
    int dragIndex = 0;
    platform::Ref<platform::GameObject> drag;
    int namesCount = 0;
    int linesCount = 0;
    // Redraws the list from this first line.
    std::function<void(int)> onFirstLine;

    int FirstLine() const { return minLine; }
    // The knob to the top, the list from its first line.
    void Init();
    // A pointer hit on the slider at world point v.
    void UpdateMouse(platform::Vector2 v);

    bool Step(int iDirection) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Lines the list can scroll by; 0 or less when it fits.
    int Hidden() const { return namesCount - linesCount; }
    void ScrollTo(int iLine);
    void PlaceLocal(float iLocalY);
    void FromKnob();

    float dragLength = 0;
    int minLine = 0;
};
