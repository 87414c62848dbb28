#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

class s_Button;
class s_Options;
class s_Panel;

// The choice of the card back. A chosen back is the profile's at once, and a level on the
// screen turns its cards' backs to it at once. Opened from the options it takes their place
// and gives it back when it closes; opened from the map it gives the map back.
class s_BacksPanel : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    platform::Ref<s_Button> buttonApply;
    // One tick and one button per back, by back index.
    std::vector<platform::Ref<platform::GameObject>> checkedBacks;
    std::vector<platform::Ref<s_Button>> backsButtons;
    // Opened from an options panel rather than from the map.
    bool fromOptions = true;
    platform::Ref<s_Options> options;

    void OpenFromOptions();
    void OpenFromMap();
    void Close();
    bool IsOpen() const;
    // Out-of-range values are refused: the profile keeps a back the table has.
    void ChooseBack(int value);
    // Ticks exactly back `value`.
    void UpdateBacksButtons(int value);

private:
    void Open();
};
