#include "table/panel/s_Gui.h"

#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"
#include "ui/menus/s_Pause.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
void Show(const s_Gui::Caption& caption, const std::string& text)
{
    if (auto* label = caption.get()) label->SetText(text);
}
} // namespace

void s_Gui::Start()
{
    InitializeBonuses();
    if (const s_Level* level = Table::Level())
        Show(levelCaption, s_TextData::Format(s_TextData::game_level.text, std::to_string(level->level + 1)));
    if (const TDifficultyData* data = s_Player::CurrentData()) {
        ShowMoney(data->money);
        ShowMana(data->mana);
    }
    if (const s_Game* game = Table::Game()) {
        ShowMultiplier(game->multiplier);
        SetUndoButtonCaption(game->undosLeft);
    }
    // The move timer belongs to the timed difficulty only.
    if (auto* panel = timePanel.get()) panel->SetActive(s_Player::saveData.difficulty == 1);
    ShowTime(s_Player::time);
}

void s_Gui::InitializeBonuses()
{
    for (const auto& bonus : bonuses)
        if (auto* b = bonus.get()) b->Initialize();
}

void s_Gui::SetUndoButtonCaption(int iValue)
{
    s_Button* button = undoButton.get();
    if (!button) return;
    // With no undo left the button goes quiet rather than offering "Undo 0".
    button->SetDisabled(iValue <= 0);
    button->SetText(iValue > 0 ? s_TextData::Format(s_TextData::game_buttonUndo.text, std::to_string(iValue))
                               : std::string());
}

// The panel's slide-in and slide-out come with the panel's art; it stands in place until then.
void s_Gui::ShowGui()
{
}

void s_Gui::HideGui()
{
}

void s_Gui::ButtonFade(const Button& iBtn, bool iShow, float iSpeed)
{
    s_Button* button = iBtn.get();
    if (!button) return;
    if (!button->GetComponent<s_Alpha>()) {
        button->gameObject().SetActive(iShow);
        return;
    }
    button->gameObject().SetActive(true);
    StartRoutine(IButtonFade(iBtn, iShow, iSpeed));
}

platform::Routine s_Gui::IButtonFade(Button iBtn, bool iShow, float iSpeed)
{
    auto* alpha = iBtn->GetComponent<s_Alpha>();
    const float from = iShow ? 0.0f : 1.0f;
    const float to = 1 - from;
    alpha->SetAlpha(from);
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        if (!iBtn) co_return;
        t = std::min(1.0f, t + platform::Time::deltaTime() * iSpeed);
        alpha->SetAlpha(platform::Mathf::SmoothStep(from, to, t));
    }
    if (!iShow) iBtn->gameObject().SetActive(false);
}

void s_Gui::ShowCombo(int iCombo)
{
    Show(comboCaption, std::to_string(iCombo));
}

void s_Gui::ShowMoney(int iMoney)
{
    Show(moneyCaption, std::to_string(iMoney));
}

void s_Gui::ShowMana(int iMana)
{
    Show(manaCaption, std::to_string(iMana));
}

void s_Gui::ShowMultiplier(float iMultiplier)
{
    char text[16];
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(iMultiplier));
    Show(multiplierCaption, text);
}

void s_Gui::ShowTime(int iSeconds)
{
    Show(timeCaption, std::to_string(iSeconds));
}

void s_Gui::UndoButtonClick()
{
    if (auto* undo = Table::Undo()) undo->Undo();
}

void s_Gui::MenuButtonClick()
{
    s_Pause::IGM();
}

void s_Gui::FinishButtonCLick()
{
    s_Game* game = Table::Game();
    if (!game) return;
    const s_Level* level = game->sLevel.get();
    const int left = level ? level->GetLevelCardsLeft() : 0;
    if (game->combo >= s_Const::comboStartsAt) {
        game->multiplier +=
            (s_Player::GetUpgradeValue(TUpgrade::ComboBonus) + static_cast<float>(game->combo - 5 + 1)) * 0.1f;
        game->combo = 0;
    }
    if (auto* results = game->sResults.get(); results && !results->isOpen) results->Open(std::max(0, 3 - left));
}

void s_Gui::BonusButtonClick(TBonus bonus)
{
    if (auto* button = bonuses[BonusSlot(bonus)].get()) button->Activate();
}
