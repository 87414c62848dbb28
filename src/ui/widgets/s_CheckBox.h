#pragma once

#include "ui/widgets/s_Button.h"

// Which setting a check box writes.
enum class TCheckBoxName {
    Tutorial = 0,
    Fullscreen = 1,
    Cursor = 2,
    Normal = 3,
    Hard = 4,
    Relaxed = 5,
    Stretched = 6,
    // The game opens on the map rather than the main menu.
    StartAtMap = 7,
    // Readability and pace: taller corner marks, four-colour suits, fast table animations.
    LargeMarks = 8,
    FourColour = 9,
    FastAnimations = 10,
    CapDrawing = 11,
};

// A button with a tick. Setting it writes its setting at once (stored setting, profile flag);
// the three difficulty boxes choose the profile's difficulty instead of toggling.
class s_CheckBox : public s_Button {
public:
    TCheckBoxName checkBoxName = TCheckBoxName::Tutorial;
    // The tick, shown while checked.
    platform::Ref<platform::GameObject> checkedObj;

    bool IsChecked() const { return isChecked; }
    // Shows the tick and writes the setting the box stands for.
    void SetIsChecked(bool value);
    // Shows the tick only.
    void SetCheckedWithoutUpdate(bool value);
    // The box's click action.
    void CheckBoxClick();

private:
    bool isChecked = false;
};
