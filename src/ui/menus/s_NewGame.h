#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_Button;
class s_CheckBox;
class s_Panel;

// The choice of the game mode for a profile that has not chosen one: normal, timed or
// relaxed, and whether the tutorial shows. A choice is stored and leads to the map.
class s_NewGame : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<s_CheckBox> tutorialCheckBox;
    platform::Ref<platform::TextLabel> titleCaption, hintCaption, tutorialCaption, normalCaption, timedCaption,
        relaxedCaption;
    platform::Ref<s_Button> normalButton, timedButton, relaxedButton;

    void Open();
    void Close();
    bool IsOpen() const;
    void Normal();
    void Hard();
    void Relaxed();

private:
    void Choose(int iDifficulty);
};
