#pragma once

#include "core/TUpgrade.h"

#include <cstdint>

// What one purchase in the shop bought, told to the screen under the shop so that a level in
// play takes it at once (an undo more, a charged bonus, a card in the row).
struct TShopPurchase {
    enum class Kind : std::int32_t { Upgrade, WildCard };

    Kind kind = Kind::Upgrade;
    // Kind::Upgrade: the upgrade raised by one level.
    TUpgrade upgrade = TUpgrade::ExtraDeckCards;
    // Kind::WildCard: the card's number (15 a joker), appended to the row.
    std::int32_t number = 0;
};
