/*
 * Shows one upgrade on sale and carries out its purchase. The level in the profile decides
 * everything, and the level field is only a copy for display. Buy raises the profile's level and
 * takes the coins, hands the purchase to the shop's Bought, and ends in NotifyPurse, which redraws
 * the slots through SetLevel and UpdatePrice. The index and prices must be set before Start, which
 * lays out the markers from them.
 */
#include "campaign/shop/s_shopUpgrade.h"

#include "audio/s_Audio.h"
#include "campaign/shop/s_Shop.h"
#include "core/TBonus.h"
#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "ui/messages/s_Message.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <string>

namespace {
// The bonus charge speeds up a bonus, so it is for sale only once a bonus is owned.
bool AnyBonusOwned()
{
    for (int k = 0; k < kBonusesCount; ++k)
        if (s_Player::GetUpgradeLevel(UnlockOf(static_cast<TBonus>(k))) > 0) return true;
    return false;
}
} // namespace

void s_shopUpgrade::Start()
{
    const int n = Markers();
    for (int i = 0; i < kMarkers; ++i) {
        auto* marker = startTrs[static_cast<std::size_t>(i)].get();
        if (!marker) continue;
        marker->gameObject().SetActive(i < n);
        if (i < n) {
            const platform::Vector3 at = marker->localPosition();
            // Two prices use row 1, so the markers stand at -0.25 and 0.25; height and depth stay
            // as built.
            marker->SetLocalPosition(
                {xPoses[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)], at.y, at.z});
        }
    }
    SetLevel(s_Player::GetUpgradeLevel(index));
    UpdatePrice();
}

int s_shopUpgrade::Markers() const
{
    // The clamp keeps n - 1 a valid row of xPoses even when the price list is empty or too long.
    return std::clamp(static_cast<int>(prices.size()), 1, kMarkers);
}

void s_shopUpgrade::SetLevel(int value)
{
    level = value;
    for (int i = 0; i < kMarkers; ++i)
        if (auto* mark = startCompleted[static_cast<std::size_t>(i)].get()) mark->SetActive(i < value);
    if (auto* button = buyButton.get()) button->gameObject().SetActive(value < Markers());
}

bool s_shopUpgrade::Completed() const
{
    return s_Player::GetUpgradeLevel(index) >= static_cast<int>(prices.size());
}

int s_shopUpgrade::GetLastPrice() const
{
    const int bought = s_Player::GetUpgradeLevel(index);
    // 0 here means nothing to sell, not a free level. With prices 250, 700, 1400, 2300 and level 1
    // the next level costs 700.
    if (bought < 0 || bought >= static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(bought)];
}

void s_shopUpgrade::UpdatePrice()
{
    const TDifficultyData* data = s_Player::CurrentData();
    const bool onSale = !Completed();
    const int price = GetLastPrice();
    if (auto* caption = priceCaption.get()) {
        caption->SetText(onSale ? std::to_string(price) : std::string());
        caption->gameObject().SetActive(onSale);
    }
    if (auto* button = buyButton.get()) button->SetDisabled(!onSale || !data || data->money < price);
}

void s_shopUpgrade::Buy()
{
    TDifficultyData* data = s_Player::CurrentData();
    s_Shop* shop = s_Shop::instance.get();
    if (data && !Completed()) {
        // Read before the level rises; afterwards GetLastPrice would give the price of the level
        // after this one.
        const int price = GetLastPrice();
        if (index == TUpgrade::BonusCharge && !AnyBonusOwned()) {
            s_Message::Show(TMessageName::SpeedBonusNa);
        } else if (data->money >= price) {
            VM_ASSERT(data->upgrades && UpgradeRow(index) < data->upgrades->size(),
                      "a mended profile has every upgrade level");
            // The assertion's condition is tested again, so a profile without this row is neither
            // written to nor charged.
            if (data->upgrades && UpgradeRow(index) < data->upgrades->size()) {
                s_Audio::PlaySfx(s_Audio::Sfx().sfx_shopBuyCard);
                ++(*data->upgrades)[UpgradeRow(index)];
                SetLevel(s_Player::GetUpgradeLevel(index));
                data->money -= price;
                if (shop) shop->Bought(TShopPurchase{TShopPurchase::Kind::Upgrade, index, 0});
            }
        }
    }
    // Refusals come here as well, so the slot and the purse are redrawn from the profile either
    // way.
    SetLevel(s_Player::GetUpgradeLevel(index));
    if (shop) shop->NotifyPurse();
}
