#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <functional>
#include <string_view>

class s_BacksPanel;
class s_Button;
class s_CheckBox;
class s_HorizontalTrackBar;
class s_Panel;

// The options: the three volumes, the tutorial, full screen, the game's pointer, starting at
// the map, the readability of the cards and the pace of the table, the difficulty (not in the in-game menu's options)
// and the way to the card backs. Boxes and sliders take effect at once; closing stores the common settings and the
// profile.
class s_Options : public platform::Component {
public:
    static inline platform::Ref<s_Options> instance;
    // The languages of the text tables, in the order the language button steps through them,
    // and the stored setting that keeps the choice for the next start.
    static constexpr std::array<std::string_view, 3> kLanguages{"en", "ru", "de"};
    static constexpr std::string_view kLanguageKey = "language";

    platform::Ref<s_Panel> panel;
    platform::Ref<s_CheckBox> tutorialCheckBox, fullscreenCheckBox, cursorCheckBox, startAtMapCheckBox;
    // Readability and pace: large corner marks, four-colour suits, fast animations.
    platform::Ref<s_CheckBox> largeMarksCheckBox, fourColourCheckBox, fastAnimationsCheckBox, capDrawingCheckBox;
    platform::Ref<platform::TextLabel> readabilityCaption, largeMarksCaption, fourColourCaption, fastAnimationsCaption,
        capDrawingCaption;
    // Absent in the in-game menu's options.
    platform::Ref<s_CheckBox> normalCheckBox, hardCheckBox, relaxedCheckBox;
    std::array<platform::Ref<s_HorizontalTrackBar>, 3> volumeSliders;
    platform::Ref<platform::TextLabel> titleCaption, musicCaption, sfxCaption, ambienceCaption, tutorialCaption,
        fullscreenCaption, cursorCaption, startAtMapCaption;
    // Absent with the difficulty boxes.
    platform::Ref<platform::TextLabel> difficultyCaption, normalCaption, timedCaption, relaxedCaption;
    platform::Ref<s_Button> buttonApply, buttonChooseBack;
    platform::Ref<platform::TextLabel> languageCaption;
    // Shows the language in use; a click steps to the next.
    platform::Ref<s_Button> buttonLanguage;
    // The screen shows its texts again after a change of language.
    std::function<void()> onTextsChanged;
    // The card-back panel of the same screen.
    platform::Ref<s_BacksPanel> backsPanel;

    void Open();
    // Stores the common settings and the profile, then closes.
    void Close();
    bool IsOpen() const;
    // Each difficulty box shows whether it is the profile's difficulty.
    void InitializeDifficultyCheckboxes();
    // Gives way to the card backs, which come back here when they close.
    void GoToChooseBack();
    // The texts in the next language, at once and from the next start on.
    void NextLanguage();

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyTexts();
};
