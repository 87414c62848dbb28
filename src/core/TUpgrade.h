#pragma once

#include <cstddef>
#include <cstdint>

// The shop's upgrade kinds: the rows of s_Const::upgrades and the entries of a profile's
// upgrade levels.
enum class TUpgrade : std::int32_t {
    ExtraDeckCards,
    Undos,
    StartingWildCard,
    StartingJoker,
    ComboBonus,
    CardChangerBonus,
    ChainLightningBonus,
    ShuffleBonus,
    AsteroidBonus,
    BonusCharge,
    CardsShownAtStart,
    WildCardPrice,
};

inline constexpr int kUpgradesCount = 12;

constexpr std::size_t UpgradeRow(TUpgrade kind)
{
    return static_cast<std::size_t>(kind);
}
