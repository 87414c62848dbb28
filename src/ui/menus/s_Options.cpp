/*
 * Fills the options panel from the stored settings, switches the language and stores everything
 * when the panel closes. Open copies the values of s_SaveData and s_Player into the boxes, starts
 * the sliders and shows the panel; Close copies the common settings back and saves both them and
 * the profile. Widgets are checked for presence one by one, so the same code serves the in-game
 * menu's options, which have no difficulty boxes. NextLanguage works while the panel is open and
 * renews its texts in place.
 */
#include "ui/menus/s_Options.h"

#include "platform/io/Settings.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/s_BacksPanel.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_CheckBox.h"
#include "ui/widgets/s_HorizontalTrackBar.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

void s_Options::Awake()
{
    // The panel reads the pointer in the frames input brings.
    KeepAwake(false);
}

bool s_Options::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_Options::Open()
{
    // Set on opening and not in Awake, so where several options panels exist, instance is the one
    // opened last.
    instance = this;
    if (auto* box = tutorialCheckBox.get()) box->SetCheckedWithoutUpdate(s_Player::saveData.tutorial);
    if (auto* box = fullscreenCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::fullscreen);
    if (auto* box = cursorCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::cursor);
    if (auto* box = startAtMapCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::startAtMap);
    if (auto* box = largeMarksCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::largeMarks);
    if (auto* box = fourColourCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::fourColour);
    if (auto* box = fastAnimationsCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::fastAnimations);
    if (auto* box = capDrawingCheckBox.get()) box->SetCheckedWithoutUpdate(s_SaveData::capDrawing);
    InitializeDifficultyCheckboxes();
    ApplyTexts();
    for (const auto& slider : volumeSliders)
        if (auto* volume = slider.get()) volume->Init();
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

// Called on opening and again after a change of language. The language button takes its caption
// from the loaded texts too, so it names the new language without further work.
void s_Options::ApplyTexts()
{
    MenuLook::Apply(titleCaption.get(), s_TextData::options_title);
    MenuLook::Apply(musicCaption.get(), s_TextData::options_music);
    MenuLook::Apply(sfxCaption.get(), s_TextData::options_sfx);
    MenuLook::Apply(ambienceCaption.get(), s_TextData::options_ambience);
    MenuLook::Apply(tutorialCaption.get(), s_TextData::options_tutorial);
    MenuLook::Apply(fullscreenCaption.get(), s_TextData::options_fullscreen);
    MenuLook::Apply(cursorCaption.get(), s_TextData::options_cursor);
    MenuLook::Apply(startAtMapCaption.get(), s_TextData::options_startAtMap);
    MenuLook::Apply(readabilityCaption.get(), s_TextData::options_readability);
    MenuLook::Apply(largeMarksCaption.get(), s_TextData::options_largeMarks);
    MenuLook::Apply(fourColourCaption.get(), s_TextData::options_fourColour);
    MenuLook::Apply(fastAnimationsCaption.get(), s_TextData::options_fastAnimations);
    MenuLook::Apply(capDrawingCaption.get(), s_TextData::options_capDrawing);
    MenuLook::Apply(difficultyCaption.get(), s_TextData::options_difficulty);
    MenuLook::Apply(normalCaption.get(), s_TextData::options_normal);
    MenuLook::Apply(timedCaption.get(), s_TextData::options_timed);
    MenuLook::Apply(relaxedCaption.get(), s_TextData::options_relaxed);
    MenuLook::Apply(buttonApply.get(), s_TextData::options_buttonApply);
    MenuLook::Apply(buttonChooseBack.get(), s_TextData::options_buttonBacksPanel);
    MenuLook::Apply(languageCaption.get(), s_TextData::options_language);
    MenuLook::Apply(buttonLanguage.get(), s_TextData::options_languageName);
}

void s_Options::NextLanguage()
{
    const std::string now = s_TextData::GetLocalizationFileName();
    const auto at = std::ranges::find(kLanguages, now);
    // Steps on by one and wraps round: from "en" at 0 to 1, "ru"; from "de" at 2 to 3 % 3 = 0,
    // "en". A name outside the list starts at 0; without that case the end position 3 would give
    // (3 + 1) % 3 = 1 and skip "en".
    const std::size_t next = at == kLanguages.end()
                                 ? 0
                                 : (static_cast<std::size_t>(at - kLanguages.begin()) + 1) % kLanguages.size();
    const std::string code(kLanguages[next]);
    platform::Settings::SetString(kLanguageKey, code);
    static_cast<void>(platform::Settings::Save());
    s_TextData::debugLanguage = code;
    // The new language and the cleared flag must be in place before LoadTexts, and ApplyTexts must
    // follow it, or the panel would show the old texts again.
    s_TextData::textWereLoaded = false;
    s_TextData::LoadTexts();
    ApplyTexts();
    // Comes last, so the screen finds the new texts loaded. Calling an empty std::function would
    // throw, hence the test.
    if (onTextsChanged) onTextsChanged();
}

void s_Options::InitializeDifficultyCheckboxes()
{
    // The position in this array is the stored difficulty, in the order s_NewGame uses. Each box
    // present is set, not just the chosen one: difficulty 1 checks hardCheckBox and clears the
    // other two, and a value outside 0 to 2 clears them all.
    const platform::Ref<s_CheckBox>* boxes[] = {&normalCheckBox, &hardCheckBox, &relaxedCheckBox};
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        if (auto* box = boxes[difficulty]->get()) box->SetIsChecked(s_Player::saveData.difficulty == difficulty);
}

void s_Options::Close()
{
    // The boxes and sliders wrote the stored settings as they changed; the common settings
    // take their values before they are stored, so nothing older is written over them.
    if (auto* box = fullscreenCheckBox.get()) s_SaveData::fullscreen = box->IsChecked();
    if (auto* box = cursorCheckBox.get()) s_SaveData::cursor = box->IsChecked();
    if (auto* box = startAtMapCheckBox.get()) s_SaveData::startAtMap = box->IsChecked();
    // Matched to volumeSliders by position: 0 music, 1 sfx, 2 ambience. Changing the order on one
    // side only would store a volume under the wrong setting; a slider that is absent leaves its
    // stored volume alone.
    const std::array<float*, 3> volumes{&s_SaveData::music, &s_SaveData::sfx, &s_SaveData::ambience};
    static_assert(volumes.size() == std::tuple_size_v<decltype(volumeSliders)>, "one stored volume a slider");
    for (std::size_t i = 0; i < volumes.size(); ++i)
        if (const auto* volume = volumeSliders[i].get()) *volumes[i] = volume->Value();
    s_SaveData::SaveCommonData();
    // The result is dropped, so the panel closes even when the profile could not be saved.
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    if (auto* shown = panel.get()) shown->Close();
}

// Does not call Close itself, so this step alone stores nothing.
void s_Options::GoToChooseBack()
{
    if (auto* backs = backsPanel.get()) backs->OpenFromOptions();
}

void s_Options::Update()
{
    if (const auto* shown = panel.get()) MenuLook::FeedSliders(*shown);
}
