#pragma once

#include "campaign/shop/TShopPurchase.h"
#include "core/TBonus.h"
#include "platform/anim/Animation.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_Button;
class s_GuiBonus;
class s_LightUp;

// The game panel around the table: level, coins, mana, combo and multiplier, cards left in the
// deck, the move timer, and the buttons for undo, menu, shop, the wild-card shop, finishing and
// the four bonuses. The coin counter rolls towards the purse; a purchase in the shop reaches the
// level at once.
class s_Gui : public platform::Component {
public:
    using Caption = platform::Ref<platform::TextLabel>;
    using Button = platform::Ref<s_Button>;

    Button undoButton;
    Button shopButton;
    Button wildShopButton;
    Button menuButton;
    Button finishButton;
    Button comboButton;
    Caption levelCaption;
    Caption moneyCaption;
    Caption manaCaption;
    Caption comboCaption;
    Caption cardsLeftCaption;
    Caption multiplierCaption;
    // The counters' flashes when a coin or a bottle pays.
    platform::Ref<s_LightUp> moneyLightUp;
    platform::Ref<s_LightUp> manaLightUp;
    platform::Ref<platform::GameObject> timePanel;
    Caption timeCaption;
    platform::Ref<platform::Transform> moneyTargetDummy;
    platform::Ref<platform::Transform> manaTargetDummy;
    platform::Ref<platform::Transform> multiplierTargetDummy;
    std::array<platform::Ref<s_GuiBonus>, kBonusesCount> bonuses;
    // Shown on the shop button while some upgrade is affordable.
    platform::Ref<platform::GameObject> shopNotification;
    // The slide-in and slide-out of the counters along the top and of the buttons at the bottom.
    platform::Ref<platform::Animation> topPanelAnim, bottomPanelAnim;
    // The suit light's alpha over the second of a blink.
    platform::AnimationCurve blinkSuiteCurve{{0, 0}, {0.15f, 1}, {1, 0}};
    // The coins the counter shows, rolling towards the purse.
    float realMoney = 0;

    void InitializeBonuses();
    void UpdateShopNotification();
    void SetUndoButtonCaption(int iValue);
    void ShowGui();
    void HideGui();
    // Fades a button in (showing it first) or out (hiding it at the end), at iSpeed per second.
    // Only a button that carries a group fader fades; the others show or hide at once.
    void ButtonFade(const Button& iBtn, bool iShow, float iSpeed);
    // The running combo in the combo caption.
    void ShowCombo(int iCombo);
    void ShowMoney(int iMoney);
    void ShowMana(int iMana);
    void ShowMultiplier(float iMultiplier);
    void ShowTime(int iSeconds);

    void UndoButtonClick();
    void ShopButtonClick();
    void WildShopButtonClick();
    void MenuButtonClick();
    // Ends the level: a running combo is cashed, and the stars count the cards left.
    void FinishButtonCLick();
    void BonusButtonClick(TBonus bonus);

    // A purchase in the shop over this level: an undo more, a bonus charged, a card in the row.
    void OnShopPurchase(const TShopPurchase& iPurchase);
    // The purse changed in the shop: the counter shows it at once, the bonuses and the notice
    // follow.
    void UpdateGameGui();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine IButtonFade(Button iBtn, bool iShow, float iSpeed);
    void PlayPanelClips(const char* iTop, const char* iBottom);

    float moneySpeed = 0;
    // The purse the notice was last decided for.
    int noticedMoney = -1;
};
