/*
 * Takes a typed name and turns it into a new, saved profile. Typed characters are filtered by
 * ValidateInput, and a changed text goes to ValueChanged, which measures it and either accepts it
 * or puts back the last one that fitted, kept in shown. Awake connects both to the entry field, so
 * it must run before any typing. Apply checks the name, creates and saves the profile, and then
 * has the profile list reload and close.
 */
#include "ui/menus/s_EnterName.h"

#include "platform/input/Input.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <string_view>

namespace {
// Digits, the space, and the Cyrillic and Latin letters.
constexpr std::u32string_view kAllowed =
    U"1234567890 АӘБВГҐЃҒДЂЕЁЄЖЗЅИІЇЙЈКЌҚЛЉМНЊҢОӨПРСТЋУҰҮЎФХҺЦЧЏШЩЪЫЬЭЮЯаәбвгґѓғдђеёєжзѕиіїйјкќқлљмнњңоөпрстћуұүўфхһцч"
    U"џшщъыьэюяABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆĀĂĄÇĆĈĊČÐĎĐÈÉÊËĒĖĘĚƏĜĞĠĢĤĦÌÍÎÏĪĮİIĲĴĶĻŁÑŃŅŇÒÓÔÕÖØŐŒƠŔŘŚŜŞȘŠÞŢŤÙÚÛÜŪŬŮŰŲ"
    U"ƯŴÝŶŸŹŻŽab"
    U"cdefghijklmnopqrstuvwxyzàáâãäåæāăąçćĉċčðďđèéêëēėęěəĝğġģĥħìíîïīįiıĳĵķļłñńņňòóôõöøőœơŕřßśŝşșšþţťùúûüūŭůűųưŵýŷÿźżž";
// The caret's distance from the last character, in the field's local units.
constexpr float kCaretGap = 0.22f;
// Half a blink, real seconds.
constexpr float kBlink = 0.5f;

// Cuts spaces and tabs from both ends and leaves inner ones alone: two spaces, Ann and one space
// give first 2 and last 4, so three characters are kept. Blank text gives an empty name, which
// Apply refuses.
std::string Trimmed(const std::string& iText)
{
    const auto first = iText.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = iText.find_last_not_of(" \t");
    return iText.substr(first, last - first + 1);
}
} // namespace

bool s_EnterName::Allowed(char32_t iChr)
{
    return kAllowed.find(iChr) != std::u32string_view::npos;
}

char32_t s_EnterName::ValidateInput(const std::u32string& text, std::size_t charIndex, char32_t iChr)
{
    if (!Allowed(iChr)) return 0;
    if (iChr != U' ') return iChr;
    // No leading space and never two together, on either side of the caret.
    if (charIndex == 0) return 0;
    // In Ann Lee the space is at index 3. Another space is refused at index 4 by this test and at
    // index 3 by the next one, while at index 2 it is allowed.
    if (charIndex <= text.size() && text[charIndex - 1] == U' ') return 0;
    if (charIndex < text.size() && text[charIndex] == U' ') return 0;
    return iChr;
}

void s_EnterName::Awake()
{
    // Both callbacks live in a member of this object, so the captured this does not outlive it.
    inputFld.onValidateInput = &s_EnterName::ValidateInput;
    inputFld.onValueChanged = [this](const std::u32string&) { ValueChanged(); };
}

platform::Routine s_EnterName::IBlink()
{
    for (;;) {
        // Shown and hidden by turns, half a second each. The routine goes on after the panel
        // closes, and the IsOpen test keeps the caret hidden then.
        if (auto* caret = blinkTr.get()) caret->SetActive(IsOpen() && !caret->activeSelf());
        co_await platform::RealSeconds{kBlink};
    }
}

bool s_EnterName::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_EnterName::Open()
{
    MenuLook::Apply(titleCaption.get(), s_TextData::enterName_title);
    MenuLook::Apply(buttonOk.get(), s_TextData::enterName_buttonOk);
    MenuLook::Apply(buttonCancel.get(), s_TextData::enterName_buttonCancel);
    // Cleared first, so that a default name too wide for the field falls back to empty text and
    // not to what was typed at an earlier opening.
    shown.clear();
    inputFld.SetTextUtf8(s_SaveData::GetDefaultPlayerName(s_TextData::player));
    inputFld.ActivateInputField();
    inputFld.MoveTextEnd();
    // Called once the caret is at the end, so the label shows the default name and the caret is
    // drawn behind it.
    ValueChanged();
    MenuLook::PlayOpenSound();
    if (auto* opened = panel.get()) {
        opened->Open();
        // The typed name has the focus first.
        opened->MoveFocus(1);
    }
    // The earlier routine is stopped first; two of them would both toggle the caret and spoil the
    // blink.
    StopRoutine(blinking);
    blinking = StartRoutine(IBlink());
}

void s_EnterName::Close()
{
    inputFld.DeactivateInputField();
    if (auto* caret = blinkTr.get()) caret->SetActive(false);
    if (auto* opened = panel.get()) opened->Close();
}

void s_EnterName::ValueChanged()
{
    auto* label = txtEdit.get();
    if (!label) return;
    label->SetText(inputFld.textUtf8());
    // The mesh is rebuilt at once because the width is needed on the next line, not at the next
    // drawing.
    label->ForceMeshUpdate();
    if (label->width() > maxWidth) {
        // Too wide for the field: the text goes back to what it was.
        const std::u32string before = shown;
        // The caret had moved past the refused character, so it goes back one place: from 4 to 3
        // when a fourth letter does not fit. At 0 it stays, as the unsigned index would wrap.
        const std::size_t caret = inputFld.caretPosition();
        inputFld.SetText(before);
        inputFld.SetCaretPosition(caret > 0 ? caret - 1 : 0);
        PlaceCaret();
        return;
    }
    shown = inputFld.text();
    PlaceCaret();
}

void s_EnterName::PlaceCaret()
{
    auto* label = txtEdit.get();
    auto* caret = blinkTr.get();
    if (!label || !caret) return;
    // The label is left-aligned at its origin: the caret stands after the typed prefix.
    float x = kCaretGap;
    if (const std::size_t at = inputFld.caretPosition(); at > 0) {
        // The caret index counts characters, so the cut is made in the UTF-32 text and only then
        // encoded; cutting the UTF-8 bytes could split a letter.
        const std::string prefix = platform::EncodeUtf8(std::u32string_view(inputFld.text()).substr(0, at));
        x += platform::TextLayout::Make(prefix, label->style(), 1).LocalBounds().max.x;
    }
    const platform::Vector3 local = label->transform().localPosition();
    const platform::Vector3 scale = label->transform().localScale();
    // x is in the label's own units, so its scale is applied. A prefix ending at 3.0 with a scale
    // of 2 puts the caret (0.22 + 3.0) * 2 = 6.44 right of the label's origin.
    caret->transform().SetLocalPosition({local.x + x * scale.x, local.y, local.z});
}

void s_EnterName::Apply()
{
    const std::string name = Trimmed(inputFld.textUtf8());
    if (name.empty()) {
        s_Message::Show(TMessageName::ProfileEmpty);
        return;
    }
    // Checked before anything is created, so a refused name leaves no profile behind and the panel
    // stays open for another try.
    if (s_SaveData::SearchInProfileList(name)) {
        s_Message::Show(TMessageName::ProfileName);
        return;
    }
    // A file of its own: no other profile's progress is written over.
    SaveData& made = s_SaveData::CreateNewProfile();
    made.playerName = name;
    // The name is set before saving and the list is reloaded after it, so that the reload can find
    // the new profile. The list's Close comes last because it needs the current profile among the
    // entries.
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    Close();
    if (auto* list = choosePlayer.get()) {
        list->GenerateProfilesList();
        if (list->onProfileChanged) list->onProfileChanged(name);
        list->Close();
    }
}

void s_EnterName::Update()
{
    const s_Panel* opened = panel.get();
    if (!opened || !opened->TakesInput()) return;
    // Typing works without a click on the field: lost focus is taken back, with the caret at the
    // end.
    if (!inputFld.isFocused()) {
        inputFld.ActivateInputField();
        inputFld.MoveTextEnd();
    }
    const std::size_t caretBefore = inputFld.caretPosition();
    inputFld.ProcessInput();
    // Moving the caret alone changes no text and so does not reach ValueChanged; the drawn caret
    // is moved here instead.
    if (inputFld.caretPosition() != caretBefore) PlaceCaret();
    // Enter on a focused button presses it; with none focused it applies the name.
    if (platform::Input::returnDown() && !opened->Focused()) Apply();
}
