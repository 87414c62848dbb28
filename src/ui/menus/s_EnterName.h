#pragma once

#include "platform/input/TextEntry.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class s_Button;
class s_ChoosePlayer;
class s_Panel;

// The name of a new profile. Typing goes through ValidateInput (letters, digits and single
// spaces, never a leading one) and a text wider than maxWidth is refused whole; the name is
// applied without surrounding spaces, and a taken or empty name is refused with a message.
class s_EnterName : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    platform::Ref<s_Button> buttonOk, buttonCancel;
    // Shows the typed text.
    platform::Ref<platform::TextLabel> txtEdit;
    platform::Ref<platform::GameObject> blinkTr;
    platform::TextEntry inputFld;
    // Widest text allowed, in world units.
    float maxWidth = 16.2f;
    platform::Ref<s_ChoosePlayer> choosePlayer;

    // The characters a name may hold.
    static bool Allowed(char32_t iChr);
    // The character to insert into text at charIndex, or 0 to refuse it.
    static char32_t ValidateInput(const std::u32string& text, std::size_t charIndex, char32_t iChr);

    void Open();
    void Close();
    bool IsOpen() const;
    void Apply();
    void ValueChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaceCaret();
    platform::Routine IBlink();

    std::u32string shown;
    platform::RoutineHandle blinking;
};
