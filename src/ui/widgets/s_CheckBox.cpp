/*
 * Applies a check box's state to the tick and to the setting it stands for. A click enters at
 * CheckBoxClick, which either stores a difficulty or toggles through SetIsChecked; that in turn
 * moves the tick by SetCheckedWithoutUpdate before writing.
 */
#include "ui/widgets/s_CheckBox.h"

#include "campaign/tutorial/s_Tutorial.h"
#include "platform/io/Settings.h"
#include "platform/window/Screen.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"

// Lets a box display a value already in force without storing it again or causing its side
// effects.
void s_CheckBox::SetCheckedWithoutUpdate(bool value)
{
    isChecked = value;
    if (auto* tick = checkedObj.get()) tick->SetActive(value);
}

void s_CheckBox::SetIsChecked(bool value)
{
    SetCheckedWithoutUpdate(value);
    switch (checkBoxName) {
    case TCheckBoxName::Cursor:
        platform::Settings::SetInt("cursor", value ? 1 : 0);
        platform::Screen::SetCursorVisible(value);
        break;
    case TCheckBoxName::Fullscreen: {
        platform::Settings::SetInt("fullscreen", value ? 1 : 0);
        // The current size is passed back unchanged, so only the fullscreen mode differs.
        const platform::Resolution size = platform::Screen::CurrentResolution();
        platform::Screen::SetResolution(size.width, size.height, value);
        break;
    }
    case TCheckBoxName::Tutorial:
        // This flag lives in the profile's data, not in the stored settings; switching it off also
        // ends a running tutorial.
        s_Player::saveData.tutorial = value;
        if (!value) s_Tutorial::FinishRunning();
        break;
    case TCheckBoxName::StartAtMap:
        s_SaveData::startAtMap = value;
        platform::Settings::SetInt("startatmap", value ? 1 : 0);
        break;
    case TCheckBoxName::LargeMarks:
        s_SaveData::largeMarks = value;
        platform::Settings::SetInt("largemarks", value ? 1 : 0);
        break;
    case TCheckBoxName::FourColour:
        s_SaveData::fourColour = value;
        platform::Settings::SetInt("fourcolour", value ? 1 : 0);
        break;
    case TCheckBoxName::FastAnimations:
        s_SaveData::fastAnimations = value;
        platform::Settings::SetInt("fastanimations", value ? 1 : 0);
        break;
    case TCheckBoxName::CapDrawing:
        s_SaveData::capDrawing = value;
        platform::Settings::SetInt("capdrawing", value ? 1 : 0);
        s_Common::ApplyDrawingCap(value);
        break;
    // Names without a case, such as Stretched and the difficulties, only get their tick.
    default: break;
    }
}

void s_CheckBox::CheckBoxClick()
{
    // The difficulty boxes leave isChecked and the tick alone, so clicking Hard twice stores 1
    // both times.
    switch (checkBoxName) {
    case TCheckBoxName::Normal: s_Player::saveData.difficulty = 0; break;
    case TCheckBoxName::Hard: s_Player::saveData.difficulty = 1; break;
    case TCheckBoxName::Relaxed: s_Player::saveData.difficulty = 2; break;
    default: SetIsChecked(!isChecked); break;
    }
}
