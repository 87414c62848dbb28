/*
 * Runs the shop panel over the current screen: it opens and closes it with the game's time scale
 * held at 0, turns it between its two pages and sells cards for the row. A purchase first changes
 * the profile, in BuyCard or in an upgrade slot's Buy; then Bought passes it to the level in play
 * and saves, and NotifyPurse redraws the shop and tells the screen below. Three flags carry the
 * state between frames: isAnimating blocks opening and page turns, updateInput lets the tutorial
 * hear clicks, and timeStopped remembers that the clock has to be started again. Update drives
 * them by watching the panel, so closing takes effect there whatever caused it.
 */
#include "campaign/shop/s_Shop.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/shop/s_shopCard.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/TBonus.h"
#include "core/s_Const.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <string>

namespace {
// The same number as kJoker in s_shopCard.cpp, which draws it with the joker's paper and picture;
// change both together.
constexpr int kJoker = 15;
// A page turns over in 1 / kFlipSpeed seconds.
constexpr float kFlipSpeed = 1.35f;

// Like the helpers below, it skips an empty reference, so a panel built without one of its widgets
// still works.
void Write(const platform::Ref<platform::TextLabel>& iCaption, const std::string& iText)
{
    if (auto* caption = iCaption.get()) caption->SetText(iText);
}

void Apply(const platform::Ref<platform::TextLabel>& iCaption, const txt_Text& iText)
{
    if (auto* caption = iCaption.get()) s_TextData::AssignText(caption->gameObject(), iText);
}

void Apply(const platform::Ref<s_Button>& iButton, const txt_Button& iText)
{
    if (auto* button = iButton.get()) button->AssignTextData(&iText);
}

void TurnTo(const platform::Ref<platform::GameObject>& iPage, float iDegrees)
{
    if (auto* page = iPage.get()) page->transform().SetLocalEulerAngles({0, iDegrees, 0});
}
} // namespace

void s_Shop::OnDestroy()
{
    // A shop that goes with its screen while open must not leave the game standing still.
    if (timeStopped) platform::Time::SetTimeScale(1);
    // Another shop may have taken the place already; only the registered one clears it.
    if (instance.get() == this) instance.Reset();
}

int s_Shop::WildCardPrice()
{
    // The upgrade's value is added, so a level makes the card cheaper only if its value is
    // negative.
    return s_Const::wildCardPrice + static_cast<int>(s_Player::GetUpgradeValue(TUpgrade::WildCardPrice));
}

int s_Shop::JokerPrice()
{
    // The joker shares the wild card's upgrade, so one level moves both prices by the same amount.
    return s_Const::jokerCardPrice + static_cast<int>(s_Player::GetUpgradeValue(TUpgrade::WildCardPrice));
}

bool s_Shop::IsOpen() const
{
    const s_Panel* panel = shopObj.get();
    return panel && panel->IsOpen();
}

void s_Shop::Open(int iPage)
{
    s_Panel* panel = shopObj.get();
    // isAnimating stays set from the start of closing until Closed, so the shop can't be opened
    // again in the middle of its fade-out.
    if (!panel || IsOpen() || isAnimating) return;
    // Any number other than 1 opens the upgrades.
    page = iPage == WildCards ? WildCards : Upgrades;
    // The wild cards come into play from the third level on.
    const int reached = playedLevel >= 0 ? playedLevel : s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty);
    // Levels count from 0: with level 1 reached the switch is hidden, with level 2 it shows.
    if (auto* button = wildShopButton.get()) button->gameObject().SetActive(reached > 1);
    Apply(titleCaption, s_TextData::shop_title);
    Apply(wildTitleCaption, s_TextData::wildShop_title);
    for (std::size_t i = 0; i < descriptionCaptions.size(); ++i)
        Apply(descriptionCaptions[i], s_TextData::shop_descriptions[i]);
    Apply(wildShopButton, s_TextData::shop_buttonWildShop);
    Apply(shopButton, s_TextData::wildShop_buttonShop);
    // A flip cut short by closing leaves the pages turned.
    TurnTo(page_0, 0);
    TurnTo(page_1, 0);
    ShowPage(page);
    // The game stands still under the shop; the panel runs on real time.
    platform::Time::SetTimeScale(0);
    timeStopped = true;
    // Animating with updateInput off is the mark of a panel fading in; Update looks for this pair
    // to call Opened.
    isAnimating = true;
    updateInput = false;
    panel->closeOnCancel = panel->closeOnClickOutside = !s_Common::isTutorialNow;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    panel->Open();
}

void s_Shop::Opened()
{
    isAnimating = false;
    updateInput = true;
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForShopOpen);
}

void s_Shop::Close()
{
    // Only the panel is told to close here. Update sees that it is no longer open and starts the
    // clock again.
    if (s_Panel* panel = shopObj.get(); panel && panel->IsOpen()) panel->Close();
}

void s_Shop::Closed()
{
    if (auto* page0 = page_0.get()) page0->SetActive(false);
    if (auto* page1 = page_1.get()) page1->SetActive(false);
    // Ends the closing that Update began; from here on Open is accepted again.
    isAnimating = false;
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForShopClose);
}

void s_Shop::CloseButtonClick()
{
    Close();
}

void s_Shop::Update()
{
    s_Panel* panel = shopObj.get();
    if (!panel) return;
    // A tutorial keeps the shop open until its own step closes it.
    panel->closeOnCancel = panel->closeOnClickOutside = !s_Common::isTutorialNow;
    // A page turn sets isAnimating too but leaves updateInput on, so it is not taken for the end
    // of the fade-in.
    if (isAnimating && !updateInput && panel->IsOpen() && panel->Shown() >= 1) Opened();
    // A press that no button took and that did not close the shop is the tutorial's to hear.
    if (updateInput && panel->IsOpen() && platform::Input::GetMouseButtonDown(platform::MouseButton::Primary))
        s_Tutorial::CheckForTutorialAction(TTutorialAction::Click);
    // The clock still stopped under a panel no longer open means closing has just begun. Clearing
    // timeStopped makes this block run once for each opening.
    if (timeStopped && !panel->IsOpen()) {
        // Closing, by a button, the cancel key or a click beside the panel: time runs again.
        timeStopped = false;
        updateInput = false;
        isAnimating = true;
        // Left running, the flip would clear isAnimating at its end and let Open through while the
        // panel is still fading out.
        StopRoutine(flipping);
        platform::Time::SetTimeScale(1);
    }
    // At rest the shop waits for input like the rest of the game.
    KeepAwake(isAnimating);
}

void s_Shop::ShowPage(int iPage)
{
    if (auto* page0 = page_0.get()) page0->SetActive(iPage == Upgrades);
    if (auto* page1 = page_1.get()) page1->SetActive(iPage == WildCards);
    if (iPage == WildCards) {
        Apply(buttonBuyWild, s_TextData::wildShop_buttonBuyWild);
        Apply(buttonBuyJoker, s_TextData::wildShop_buttonBuyJoker);
    }
    Refresh();
}

void s_Shop::Refresh()
{
    // It reads the profile and writes the widgets, so the second pass below gives the same picture
    // as the first.
    const auto update = [this] {
        UpdateBuyButtons();
        WritePrices();
        AssignWildCards();
        UpdateCoinsCaption();
    };
    update();
    // Recollecting gives the fader's old colours back first: set the states again after it.
    if (s_Panel* panel = shopObj.get()) panel->RecollectFader();
    update();
}

void s_Shop::WildShopButtonClick()
{
    // Clicks during a turn are dropped. One handler can serve the switches of both pages because
    // it toggles the page.
    if (isAnimating || !IsOpen()) return;
    WritePrices();
    // The page changes here at once, but what is on view changes only when IFlip reaches the half
    // turn.
    page = page == Upgrades ? WildCards : Upgrades;
    isAnimating = true;
    flipping = StartRoutine(IFlip());
}

platform::Routine s_Shop::IFlip()
{
    bool swapped = false;
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // Unscaled time, since the time scale is 0 under the shop and scaled time would never
        // advance. At 60 frames a second t grows by about 0.0225 a frame, so a turn takes some 45
        // frames, or 0.74 s; the minimum makes it end exactly on 1.
        t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() * kFlipSpeed);
        const float c = s_Common::PanelEasing().Evaluate(t);
        // At c = 0.5 the page stands at 90 degrees, edge on, so the exchange can't be seen. A long
        // frame may jump past 0.5, hence a flag and not a test for equality.
        if (!swapped && c >= 0.5f) {
            swapped = true;
            ShowPage(page);
            if (page == WildCards) s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForWildShopOpen);
        }
        // The first half turns from 0 to 90, the second back from 90 to 0: c = 0.75 gives 45
        // degrees. Going on to 180 would show the new page mirrored.
        const float angle = swapped ? 180 - 180 * c : 180 * c;
        TurnTo(page_0, angle);
        TurnTo(page_1, angle);
    }
    TurnTo(page_0, 0);
    TurnTo(page_1, 0);
    isAnimating = false;
}

void s_Shop::WritePrices()
{
    Write(wildPriceCaption, std::to_string(WildCardPrice()));
    Write(jokerPriceCaption, std::to_string(JokerPrice()));
    const TDifficultyData* data = s_Player::CurrentData();
    const int money = data ? data->money : 0;
    // No profile counts as a full row, which disables both buy buttons. Coins equal to the price
    // are enough.
    const bool full = !data || static_cast<int>(data->wildCards.size()) >= s_Const::wildCardsMax;
    if (auto* button = buttonBuyWild.get()) button->SetDisabled(full || money < WildCardPrice());
    if (auto* button = buttonBuyJoker.get()) button->SetDisabled(full || money < JokerPrice());
}

void s_Shop::UpdateCoinsCaption()
{
    const TDifficultyData* data = s_Player::CurrentData();
    const std::string coins = std::to_string(data ? data->money : 0);
    Write(coinsCaption_0, coins);
    Write(coinsCaption_1, coins);
}

void s_Shop::UpdateBuyButtons()
{
    for (const auto& slot : upgrades)
        if (auto* upgrade = slot.get()) {
            upgrade->SetLevel(s_Player::GetUpgradeLevel(upgrade->index));
            upgrade->UpdatePrice();
        }
}

bool s_Shop::EnoughMoneyForUpgrade() const
{
    const TDifficultyData* data = s_Player::CurrentData();
    if (!data) return false;
    // Completed has to be asked as well: GetLastPrice gives 0 for a finished upgrade, and any
    // purse would cover that.
    for (const auto& slot : upgrades)
        if (const auto* upgrade = slot.get();
            upgrade && !upgrade->Completed() && data->money >= upgrade->GetLastPrice())
            return true;
    return false;
}

void s_Shop::AssignWildCards()
{
    const TDifficultyData* data = s_Player::CurrentData();
    for (std::size_t i = 0; i < wildCards.size(); ++i) {
        s_shopCard* card = wildCards[i].get();
        if (!card) continue;
        // With two cards in the row, slots 0 and 1 show them and the rest are hidden.
        if (data && i < data->wildCards.size()) card->Show(data->wildCards[i]);
        else
            card->gameObject().SetActive(false);
    }
}

void s_Shop::BuyWildCard()
{
    // 2..13: never a picture card the row could not show as a wild one.
    BuyCard(platform::Random::Range(2, 14), WildCardPrice());
}

void s_Shop::BuyJoker()
{
    BuyCard(kJoker, JokerPrice());
}

void s_Shop::BuyCard(int iNumber, int iPrice)
{
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) return;
    const int n = static_cast<int>(data->wildCards.size());
    // The buttons are disabled in these cases too, but the rule is checked again where the coins
    // are taken. A refusal still refreshes the captions and buttons.
    if (n >= s_Const::wildCardsMax || data->money < iPrice) {
        NotifyPurse();
        return;
    }
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_shopBuyCard);
    // Card and coins both change before Bought, because its hooks and its save work from the
    // finished profile.
    data->wildCards.push_back(iNumber);
    data->money -= iPrice;
    // The upgrade field means nothing for a wild card and only fills the place before the number.
    Bought(TShopPurchase{TShopPurchase::Kind::WildCard, TUpgrade::ExtraDeckCards, iNumber});
    NotifyPurse();
}

void s_Shop::Bought(const TShopPurchase& iPurchase)
{
    // An upgrade that unlocks a bonus fills that bonus's charge at once, at a later level as well
    // as at the first. Over the map, with playedLevel -1, charges are left alone.
    if (playedLevel >= 0 && iPurchase.kind == TShopPurchase::Kind::Upgrade)
        for (int k = 0; k < kBonusesCount; ++k)
            if (UnlockOf(static_cast<TBonus>(k)) == iPurchase.upgrade)
                if (float* charge = s_Player::GetBonusCharge(static_cast<TBonus>(k))) *charge = 1;
    // The loop runs over a copy, so a hook may add or remove hooks without upsetting it.
    const auto hooks = onPurchase;
    for (const auto& hook : hooks)
        if (hook) hook(iPurchase);
    // The tutorial's purchases go to disk with its next save.
    if (!s_Common::isTutorialNow)
        if (auto saved = s_SaveData::SaveCurrentProfile(); !saved)
            platform::Log::Error("the purchase is kept for the next save: " + saved.ErrorMessage());
}

void s_Shop::NotifyPurse()
{
    // The shop redraws first, then the screen below. Nothing is saved here, so a purchase has to
    // go through Bought before this call.
    Refresh();
    const auto hooks = onPurseChanged;
    for (const auto& hook : hooks)
        if (hook) hook();
    s_Awards::CheckForNewAwards();
}
