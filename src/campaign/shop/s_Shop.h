#pragma once

#include "campaign/shop/TShopPurchase.h"
#include "core/TUpgrade.h"
#include "core/s_Const.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <array>
#include <functional>
#include <vector>

namespace platform {
class GameObject;
}
class s_Button;
class s_Panel;
class s_shopCard;
class s_shopUpgrade;

// The shop over the map or the table: page 0 sells the twelve upgrades, page 1 wild cards and
// jokers for the row. The game stands still while it is open (time scale 0) and the screen
// below hears nothing. Everything bought belongs to the current difficulty, and the profile is
// saved after each purchase unless a tutorial is showing.
class s_Shop : public platform::Component {
public:
    enum Page : int { Upgrades = 0, WildCards = 1 };

    // The shop of the current screen, set by MakeShopPanel (the panel is built hidden).
    static inline platform::Ref<s_Shop> instance;

    // The level played under the shop, -1 over the map. While a level is played a purchase
    // reaches it at once through onPurchase.
    int playedLevel = -1;
    // Told of every purchase, after the profile has changed and before it is saved.
    std::vector<std::function<void(const TShopPurchase&)>> onPurchase;
    // Told after every purchase and refusal that may have changed the purse, so the screen
    // below can refresh its counters (the game panel, the map's coin caption).
    std::vector<std::function<void()>> onPurseChanged;

    platform::Ref<s_Panel> shopObj;
    platform::Ref<platform::GameObject> page_0, page_1;
    platform::Ref<platform::TextLabel> coinsCaption_0, coinsCaption_1;
    std::array<platform::Ref<s_shopUpgrade>, kUpgradesCount> upgrades;
    platform::Ref<s_Button> closeButton_0, closeButton_1;
    // The page switches: to the wild cards on page 0, back to the upgrades on page 1.
    platform::Ref<s_Button> wildShopButton, shopButton;
    // The row as the next level deals it.
    std::array<platform::Ref<s_shopCard>, s_Const::wildCardsMax> wildCards;
    platform::Ref<platform::TextLabel> wildPriceCaption, jokerPriceCaption, titleCaption, wildTitleCaption;
    std::array<platform::Ref<platform::TextLabel>, kUpgradesCount> descriptionCaptions;
    platform::Ref<s_Button> buttonBuyWild, buttonBuyJoker;

    bool isAnimating = false;
    int page = Upgrades;
    bool updateInput = true;

    // Opens on that page (0 upgrades, 1 wild cards); nothing while open or animating.
    void Open(int iPage);
    void Close();
    bool IsOpen() const;
    void CloseButtonClick();
    // Turns the panel over to the other page.
    void WildShopButtonClick();
    void BuyWildCard();
    void BuyJoker();
    void UpdateCoinsCaption();
    // Every slot's price and buy button, after the purse or a level changed.
    void UpdateBuyButtons();
    // Some upgrade not yet complete costs no more than the coins in the purse.
    bool EnoughMoneyForUpgrade() const;
    // A purchase happened: the screen below, the captions and the profile follow it.
    void Bought(const TShopPurchase& iPurchase);
    // The purse changed or a purchase was refused: the screen below refreshes.
    void NotifyPurse();
    // The panel has faded in; the panel has faded out.
    void Opened();
    void Closed();

    // The wild-card price and the joker price with the price upgrade added.
    static int WildCardPrice();
    static int JokerPrice();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BuyCard(int iNumber, int iPrice);
    void ShowPage(int iPage);
    // Prices, buy buttons, the row and the coins as the profile stands; then the panel's
    // fader takes the colours afresh, so a fade never brings back an old button state.
    void Refresh();
    void AssignWildCards();
    void WritePrices();
    platform::Routine IFlip();

    platform::RoutineHandle flipping;
    // The game stands still for the shop: from Open until the panel starts closing.
    bool timeStopped = false;
};
