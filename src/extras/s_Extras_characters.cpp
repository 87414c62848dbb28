/*
 * Moves through the character pages, letting the old page fade out while the new one fades in.
 * Every page change ends in ChangeTo, which records chIndex, opens that page and writes the
 * caption; the methods that switch pages close the old one beforehand. chIndex is kept over a
 * closing, so Open returns to the same character.
 */
#include "extras/s_Extras_characters.h"

#include "audio/s_Audio.h"
#include "extras/ExtrasLook.h"
#include "extras/s_Extras.h"
#include "extras/s_Extras_character.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <cstddef>
#include <string>

bool s_Extras_characters::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

// iIndex must be 0..3: the array access is not range checked, and a negative value would become a
// huge one.
s_Extras_character* s_Extras_characters::Page(int iIndex) const
{
    return characters[static_cast<std::size_t>(iIndex)].get();
}

void s_Extras_characters::Open()
{
    s_Panel* shown = panel.get();
    if (!shown || shown->IsOpen()) return;
    ExtrasLook::Apply(titleCaption.get(), s_TextData::extras_ch_title);
    ExtrasLook::Apply(buttonPrevious.get(), s_TextData::extras_ch_previous);
    ExtrasLook::Apply(buttonNext.get(), s_TextData::extras_ch_next);
    for (std::size_t i = 0; i < namesCaptions.size(); ++i) {
        ExtrasLook::Apply(namesCaptions[i].get(), s_TextData::extras_ch_name[i]);
        ExtrasLook::Apply(textsCaptions[i].get(), s_TextData::extras_ch_text[i]);
    }
    // The current page is left to ChangeTo below, which activates it and fades it in.
    for (int i = 0; i < kCharacters; ++i)
        if (auto* page = Page(i); page && i != chIndex) page->gameObject().SetActive(false);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
    ChangeTo(chIndex);
}

void s_Extras_characters::Close()
{
    s_Panel* shown = panel.get();
    if (!shown || !shown->IsOpen()) return;
    if (auto* extras = s_Extras::instance.get()) extras->Open();
    shown->Close();
    if (auto* page = Page(chIndex)) page->Close();
}

void s_Extras_characters::NextCharacter()
{
    // Must come before ChangeTo, which overwrites chIndex and with it the way to the old page.
    if (auto* page = Page(chIndex)) page->Close();
    ChangeTo(chIndex == kCharacters - 1 ? 0 : chIndex + 1);
}

void s_Extras_characters::PreviousCharacter()
{
    if (auto* page = Page(chIndex)) page->Close();
    ChangeTo(chIndex == 0 ? kCharacters - 1 : chIndex - 1);
}

void s_Extras_characters::ChangeTo(int iIndex)
{
    chIndex = iIndex;
    if (auto* page = Page(chIndex)) page->Open();
    if (auto* caption = indexCaption.get())
        caption->SetText(std::to_string(chIndex + 1) + "/" + std::to_string(kCharacters));
}
