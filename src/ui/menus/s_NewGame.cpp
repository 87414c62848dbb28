/*
 * Asks for the game mode of a profile and starts the game with the answer. Open fills the tutorial
 * box and the texts, then shows the panel. Normal, Hard and Relaxed differ only in the number they
 * hand to Choose, which stores it, closes the panel and calls the main menu's StartGame.
 */
#include "ui/menus/s_NewGame.h"

#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_CheckBox.h"

bool s_NewGame::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_NewGame::Open()
{
    if (auto* box = tutorialCheckBox.get()) box->SetIsChecked(s_Player::saveData.tutorial);
    MenuLook::Apply(titleCaption.get(), s_TextData::newGame_title);
    MenuLook::Apply(hintCaption.get(), s_TextData::newGame_hint);
    MenuLook::Apply(tutorialCaption.get(), s_TextData::newGame_tutorial);
    MenuLook::Apply(normalButton.get(), s_TextData::newGame_buttonNormal);
    MenuLook::Apply(timedButton.get(), s_TextData::newGame_buttonTimed);
    MenuLook::Apply(relaxedButton.get(), s_TextData::newGame_buttonRelaxed);
    MenuLook::Apply(normalCaption.get(), s_TextData::newGame_normal);
    MenuLook::Apply(timedCaption.get(), s_TextData::newGame_timed);
    MenuLook::Apply(relaxedCaption.get(), s_TextData::newGame_relaxed);
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

void s_NewGame::Close()
{
    if (auto* shown = panel.get()) shown->Close();
}

void s_NewGame::Normal()
{
    Choose(0);
}

void s_NewGame::Hard()
{
    Choose(1);
}

void s_NewGame::Relaxed()
{
    Choose(2);
}

// The numbers 0, 1 and 2 must keep the order of the difficulty boxes in s_Options. Setting
// difficultyWasChosen makes s_MainMenu::Play skip this panel from now on, and the profile is saved
// before the scene starts to change.
void s_NewGame::Choose(int iDifficulty)
{
    s_Player::saveData.difficultyWasChosen = true;
    s_Player::saveData.difficulty = iDifficulty;
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    Close();
    if (auto* menu = s_MainMenu::instance.get()) menu->StartGame();
}
