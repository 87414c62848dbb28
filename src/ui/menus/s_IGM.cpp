/*
 * Stops the game while the in-game menu is up and starts it again when the menu goes. The paused
 * flag pairs the two halves: Open stops the clock, the sounds and the table once, and Unpause
 * releases them once, whichever of Close, OnDisable or a message's answer gets there first. Replay
 * and leaving begin as questions, and the replay answer returns through a hook set in Open.
 */
#include "ui/menus/s_IGM.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/TableHooks.h"
#include "ui/menus/s_Options.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

bool s_IGM::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_IGM::Open()
{
    instance = this;
    // The questions this menu asks answer through it.
    platform::Ref<s_IGM> self(this);
    s_Message::hooks.replay = [self] {
        if (self) self->DoReplay();
    };
    s_Message::hooks.leavePause = [self] {
        if (self) self->Unpause();
    };
    MenuLook::Apply(sButtonContinue.get(), s_TextData::igm_buttonContinue);
    MenuLook::Apply(sButtonReplay.get(), s_TextData::igm_buttonReplay);
    MenuLook::Apply(sButtonOptions.get(), s_TextData::igm_buttonOptions);
    MenuLook::Apply(sButtonMap.get(), s_TextData::igm_buttonMap);
    MenuLook::Apply(sButtonExit.get(), s_TextData::igm_buttonExit);
    // Opening again while already paused renews the hooks and captions but does not pause a second
    // time.
    if (!paused) {
        paused = true;
        s_Audio::Pause(true);
        // The move timer, the flights and the effects all run on the game's clock.
        platform::Time::SetTimeScale(0);
        TableHooks::Paused(true);
    }
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

void s_IGM::Unpause()
{
    // Several paths lead here, so a second call must do nothing; otherwise it could restart a
    // clock that something else has stopped since.
    if (!paused) return;
    paused = false;
    platform::Time::SetTimeScale(1);
    s_Audio::Pause(false);
    TableHooks::Paused(false);
}

void s_IGM::Close()
{
    Unpause();
    if (auto* shown = panel.get()) shown->Close();
}

void s_IGM::OnDisable()
{
    // Leaving the screen by a message's scene change gives the clock and the sounds back too.
    Unpause();
}

void s_IGM::Continue()
{
    Close();
}

void s_IGM::Replay()
{
    s_Message::Show(TMessageName::Replay);
}

void s_IGM::DoReplay()
{
    // The level's state goes into the profile before the save, or the save would miss it. The menu
    // closes before the new level starts, so that level does not begin with a stopped clock.
    TableHooks::KeepLevelState();
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    Close();
    s_MusicAndAmbience::dontRestoreMusic = true;
    s_Tutorial::FinishRunning();
    TableHooks::Replay();
}

void s_IGM::Options()
{
    // Nothing is unpaused here, so the game stays stopped behind the options.
    if (auto* settings = options.get()) settings->Open();
}

void s_IGM::Map()
{
    s_Message::Show(TMessageName::ExitToMap);
}

void s_IGM::Exit()
{
    s_Message::Show(TMessageName::ExitToMenu);
}
