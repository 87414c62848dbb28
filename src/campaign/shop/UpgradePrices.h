#pragma once

#include "core/TUpgrade.h"

#include <array>
#include <span>

// The coins of each level of each upgrade, in the order of TUpgrade. The length of a row is the
// number of levels on sale. content/shop.md gives the reasoning against the campaign's income,
// and a test keeps that table and this one the same.
namespace UpgradePrices {

inline constexpr std::array<int, 4> kExtraDeckCards{400, 1000, 1800, 2800};
inline constexpr std::array<int, 4> kUndos{250, 700, 1400, 2300};
inline constexpr std::array<int, 3> kStartingWildCard{500, 1200, 2200};
inline constexpr std::array<int, 3> kStartingJoker{800, 1800, 2800};
inline constexpr std::array<int, 2> kComboBonus{600, 1500};
inline constexpr std::array<int, 2> kCardChangerBonus{350, 1600};
inline constexpr std::array<int, 2> kChainLightningBonus{550, 1600};
inline constexpr std::array<int, 1> kShuffleBonus{700};
inline constexpr std::array<int, 1> kAsteroidBonus{900};
inline constexpr std::array<int, 2> kBonusCharge{800, 1800};
inline constexpr std::array<int, 4> kCardsShownAtStart{300, 700, 1200, 2000};
inline constexpr std::array<int, 2> kWildCardPrice{700, 1500};

constexpr std::span<const int> Of(TUpgrade iKind)
{
    switch (iKind) {
    case TUpgrade::ExtraDeckCards: return kExtraDeckCards;
    case TUpgrade::Undos: return kUndos;
    case TUpgrade::StartingWildCard: return kStartingWildCard;
    case TUpgrade::StartingJoker: return kStartingJoker;
    case TUpgrade::ComboBonus: return kComboBonus;
    case TUpgrade::CardChangerBonus: return kCardChangerBonus;
    case TUpgrade::ChainLightningBonus: return kChainLightningBonus;
    case TUpgrade::ShuffleBonus: return kShuffleBonus;
    case TUpgrade::AsteroidBonus: return kAsteroidBonus;
    case TUpgrade::BonusCharge: return kBonusCharge;
    case TUpgrade::CardsShownAtStart: return kCardsShownAtStart;
    case TUpgrade::WildCardPrice: return kWildCardPrice;
    }
    return {};
}

} // namespace UpgradePrices
