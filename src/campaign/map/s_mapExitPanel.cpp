/*
 * Holds the game still while one panel is up. Open stops time and sound and sets paused; Unpause
 * undoes both. Close calls Unpause directly, while Update catches a panel that closed some other
 * way.
 */
#include "campaign/map/s_mapExitPanel.h"

#include "audio/s_Audio.h"
#include "platform/time/Time.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

bool s_mapExitPanel::IsOpen() const
{
    return panel && panel->IsOpen();
}

void s_mapExitPanel::Open()
{
    s_Panel* shown = panel.get();
    // With no panel nothing may be paused, as no button could then resume the game.
    if (!shown || shown->IsOpen()) return;
    if (auto* button = buttonContinue.get()) button->AssignTextData(&s_TextData::map_buttonPreExit_Continue);
    if (auto* button = buttonMainMenu.get()) button->AssignTextData(&s_TextData::map_buttonPreExit_MainMenu);
    if (auto* button = buttonExitGame.get()) button->AssignTextData(&s_TextData::map_buttonPreExit_ExitGame);
    s_Audio::Pause(true);
    platform::Time::SetTimeScale(0);
    paused = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
}

void s_mapExitPanel::Close()
{
    Unpause();
    if (auto* shown = panel.get()) shown->Close();
}

void s_mapExitPanel::Continue()
{
    Close();
}

void s_mapExitPanel::ExitToMenu()
{
    s_Message::Show(TMessageName::ExitToMenu);
}

void s_mapExitPanel::ExitGame()
{
    s_Message::Show(TMessageName::ExitGame);
}

void s_mapExitPanel::Unpause()
{
    // Lifts only a pause that Open made: Close on a panel never opened leaves the time scale and
    // the sound as they are.
    if (!paused) return;
    paused = false;
    platform::Time::SetTimeScale(1);
    s_Audio::Pause(false);
}

void s_mapExitPanel::Update()
{
    // The panel closes itself on the cancel key and on a press beside it: time runs again then.
    if (paused && !IsOpen()) Unpause();
}
