/*
 * Keeps the panel's captions and buttons in step with the profile, the shop and the running game.
 * Start fills the captions and adds two handlers to the shop; from then on a purchase arrives
 * through OnShopPurchase and a changed purse through UpdateGameGui. Update rolls realMoney up
 * towards the purse, while ShowMoney sets it outright. The click handlers look up the undo, shop
 * or game object at the moment of the click and do nothing if it is absent.
 */
#include "table/panel/s_Gui.h"

#include "campaign/shop/s_Shop.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"
#include "ui/menus/s_Pause.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cmath>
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
    const s_Level* level = Table::Level();
    // Levels count from 0 here and from 1 in the caption. Without a level the index is 0, which
    // leaves the shop buttons disabled as on the first level.
    const int index = level ? level->level : 0;
    if (level) Show(levelCaption, s_TextData::Format(s_TextData::game_level.text, std::to_string(index + 1)));
    if (const TDifficultyData* data = s_Player::CurrentData()) {
        ShowMoney(data->money);
        ShowMana(data->mana);
    }
    // The shop opens from the second level on, its wild-card page from the third.
    if (auto* button = shopButton.get()) button->SetDisabled(index == 0);
    // A bonus not yet bought leads to the shop too.
    for (const auto& bonus : bonuses)
        if (s_Button* buy = bonus ? bonus->buyButton.get() : nullptr) buy->SetDisabled(index == 0);
    if (auto* button = wildShopButton.get()) button->gameObject().SetActive(index >= 2);
    if (s_Shop* shop = s_Shop::instance.get()) {
        shop->playedLevel = index;
        // The handlers stay in the shop's lists and nothing here takes them out, so they hold a
        // Ref and test it on each call instead of capturing a bare this.
        platform::Ref<s_Gui> self(this);
        shop->onPurchase.emplace_back([self](const TShopPurchase& bought) {
            if (s_Gui* gui = self.get()) gui->OnShopPurchase(bought);
        });
        shop->onPurseChanged.emplace_back([self] {
            if (s_Gui* gui = self.get()) gui->UpdateGameGui();
        });
    }
    UpdateShopNotification();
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

void s_Gui::UpdateShopNotification()
{
    const s_Shop* shop = s_Shop::instance.get();
    const TDifficultyData* data = s_Player::CurrentData();
    // Remembers the purse this decision was made for, so Update asks the shop again only when the
    // amount differs. Without profile data it is -1.
    noticedMoney = data ? data->money : -1;
    if (auto* notice = shopNotification.get()) notice->SetActive(shop && shop->EnoughMoneyForUpgrade());
}

void s_Gui::Update()
{
    const TDifficultyData* data = s_Player::CurrentData();
    if (!data) return;
    const auto money = static_cast<float>(data->money);
    if (realMoney < money) {
        // The further behind, the faster the counter rolls.
        moneySpeed = s_Const::guiMoneySpeed * (money - std::floor(realMoney)) + 3;
        // The cap makes realMoney land exactly on the purse, which ends the roll and lets
        // KeepAwake go false.
        realMoney = std::min(money, realMoney + platform::Time::deltaTime() * moneySpeed);
        Show(moneyCaption, std::to_string(static_cast<int>(realMoney)));
    }
    // Frames are needed only while the counter rolls; the landing coin's flash wakes it.
    KeepAwake(realMoney < money);
    if (data->money != noticedMoney) UpdateShopNotification();
}

// Drops the counter at once when the purse has shrunk: showing 500 with 300 left, it jumps to 300.
// A purse that has grown is left to the roll in Update, which only ever counts upwards.
void s_Gui::UpdateGameGui()
{
    InitializeBonuses();
    if (const TDifficultyData* data = s_Player::CurrentData(); data && realMoney > static_cast<float>(data->money))
        ShowMoney(data->money);
    UpdateShopNotification();
}

// Applies a purchase to the level in play. A wild card becomes a new card at the row's last index
// and ends the call; an upgrade may add an undo or charge the bonus it unlocks.
void s_Gui::OnShopPurchase(const TShopPurchase& iPurchase)
{
    s_Game* game = Table::Game();
    if (!game) return;
    if (iPurchase.kind == TShopPurchase::Kind::WildCard) {
        if (s_WildCards* row = Table::Row())
            row->CreateCard(
                TCardInfo(0, iPurchase.number, TCardKind::Wild, false, 0, 0, 0, 0, TArmor(), false, false, 0, 0),
                row->GetLastIndex());
        return;
    }
    if (iPurchase.upgrade == TUpgrade::Undos) {
        ++game->undosLeft;
        SetUndoButtonCaption(game->undosLeft);
    }
    for (int k = 0; k < kBonusesCount; ++k)
        if (const auto kind = static_cast<TBonus>(k); UnlockOf(kind) == iPurchase.upgrade)
            if (s_GuiBonus* bonus = bonuses[BonusSlot(kind)].get()) {
                // Initialize comes first so that the bonus is set up as bought before its bar is
                // filled; 1 is a full charge.
                bonus->Initialize();
                bonus->SetProgressInstant(1);
            }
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

void s_Gui::ShowGui()
{
    PlayPanelClips("game_topPanel_show_0", "game_bottomPanel_show_0");
}

void s_Gui::HideGui()
{
    PlayPanelClips("game_topPanel_hide_0", "game_bottomPanel_hide_0");
}

void s_Gui::PlayPanelClips(const char* iTop, const char* iBottom)
{
    if (auto* top = topPanelAnim.get()) top->Play(iTop);
    if (auto* bottom = bottomPanelAnim.get()) bottom->Play(iBottom);
}

// A button without s_Alpha is switched at once. One that has it must be active before the fade,
// even when fading out, and is hidden only at the end of IButtonFade.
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

// Takes the Ref by value, because the routine runs on over later frames, when the caller's
// reference may no longer exist.
platform::Routine s_Gui::IButtonFade(Button iBtn, bool iShow, float iSpeed)
{
    auto* alpha = iBtn->GetComponent<s_Alpha>();
    const float from = iShow ? 0.0f : 1.0f;
    const float to = 1 - from;
    alpha->SetAlpha(from);
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // The button may have been destroyed during the wait, and alpha with it, so this is tested
        // before alpha is used again.
        if (!iBtn) co_return;
        // At an iSpeed of 2 the fade takes half a second. The cap at 1 makes the last step end
        // exactly on the target alpha; iSpeed has to be above 0 for the loop to end.
        t = std::min(1.0f, t + platform::Time::deltaTime() * iSpeed);
        alpha->SetAlpha(platform::Mathf::SmoothStep(from, to, t));
    }
    if (!iShow) iBtn->gameObject().SetActive(false);
}

void s_Gui::ShowCombo(int iCombo)
{
    Show(comboCaption, std::to_string(iCombo));
}

// Sets realMoney together with the caption; otherwise Update would go on rolling from the old
// amount and overwrite the text.
void s_Gui::ShowMoney(int iMoney)
{
    realMoney = static_cast<float>(iMoney);
    Show(moneyCaption, std::to_string(iMoney));
}

void s_Gui::ShowMana(int iMana)
{
    Show(manaCaption, std::to_string(iMana));
}

void s_Gui::ShowMultiplier(float iMultiplier)
{
    char text[16];
    // One decimal, so 1.5 shows as x1.5. snprintf cuts a longer text to the 15 characters that
    // fit.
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

void s_Gui::ShopButtonClick()
{
    if (s_Shop* shop = s_Shop::instance.get()) shop->Open(s_Shop::Upgrades);
}

void s_Gui::WildShopButtonClick()
{
    if (s_Shop* shop = s_Shop::instance.get()) shop->Open(s_Shop::WildCards);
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
        // A combo of 7 with an upgrade value of 0 adds (7 - 5 + 1) * 0.1 = 0.3. This is done
        // before the results open, and the combo is then cleared so that a second click cannot
        // cash it again.
        game->multiplier +=
            (s_Player::GetUpgradeValue(TUpgrade::ComboBonus) + static_cast<float>(game->combo - 5 + 1)) * 0.1f;
        game->combo = 0;
    }
    // No cards left gives 3, one gives 2, and three or more give 0. Results already open are left
    // as they are.
    if (auto* results = game->sResults.get(); results && !results->isOpen) results->Open(std::max(0, 3 - left));
}

void s_Gui::BonusButtonClick(TBonus bonus)
{
    if (auto* button = bonuses[BonusSlot(bonus)].get()) button->Activate();
}
