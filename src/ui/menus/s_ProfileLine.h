#pragma once

#include "platform/scene/Ref.h"
#include "ui/widgets/s_Focusable.h"

class s_ChoosePlayer;

// One line of the profile list as the keyboard reaches it: Enter or Space on it is a click on
// the line.
class s_ProfileLine : public s_Focusable {
public:
    platform::Ref<s_ChoosePlayer> list;
    // Counted from the top of the shown lines.
    int line = 0;

    void Press() override;
};
