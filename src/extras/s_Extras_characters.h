/*
 * Declares the gallery that holds the character pages and keeps one of them current.
 */
#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

class s_Button;
class s_Extras_character;
class s_Panel;

// The character gallery: the story's four characters, one page at a time.
class s_Extras_characters : public platform::Component {
public:
    static constexpr int kCharacters = 4;

    // NextCharacter and PreviousCharacter wrap it within 0..3, and closing the panel leaves it as
    // it is.
    int chIndex = 0;
    std::array<platform::Ref<s_Extras_character>, kCharacters> characters;
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption, indexCaption;
    platform::Ref<s_Button> buttonPrevious, buttonNext;
    std::array<platform::Ref<platform::TextLabel>, kCharacters> namesCaptions, textsCaptions;
    // Set and cleared by a page's fade in, not by the gallery's own methods.
    bool isAnimating = false;

    void Open();
    void Close();
    void NextCharacter();
    void PreviousCharacter();
    bool IsOpen() const;

private:
    void ChangeTo(int iIndex);
    s_Extras_character* Page(int iIndex) const;
};
