/*
 * Opens and closes the chooser panel, handing its title and buttons their texts on each opening.
 */
#include "extras/s_Extras_panel.h"

#include "audio/s_Audio.h"
#include "extras/ExtrasLook.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

void s_Extras_panel::Open()
{
    s_Panel* shown = panel.get();
    // Opening an already open chooser must not play the sound again, and without a panel there is
    // nothing to fill in.
    if (!shown || shown->IsOpen()) return;
    ExtrasLook::Apply(titleCaption.get(), s_TextData::extras_panel_title);
    ExtrasLook::Apply(ostButton.get(), s_TextData::extras_buttonOST);
    ExtrasLook::Apply(wallpapersButton.get(), s_TextData::extras_buttonWallpapers);
    ExtrasLook::Apply(charactersButton.get(), s_TextData::extras_buttonCharacters);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
}

void s_Extras_panel::Close()
{
    if (s_Panel* shown = panel.get()) shown->Close();
}

bool s_Extras_panel::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}
