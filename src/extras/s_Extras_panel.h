#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_Button;
class s_Panel;

// The extras' chooser: the soundtrack, the wallpapers or the characters.
class s_Extras_panel : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    platform::Ref<s_Button> ostButton, wallpapersButton, charactersButton;

    void Open();
    // The main menu takes input again once no panel of the extras is open: the input claims
    // of the panels decide that, so opening one of the three from here keeps it deaf.
    void Close();
    bool IsOpen() const;
};
