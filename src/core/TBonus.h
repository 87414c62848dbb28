#pragma once

#include "core/TUpgrade.h"

#include <cstddef>
#include <cstdint>

// The four in-play bonuses, one a suit: the bonus of suit k charges from matched cards of that
// suit and is the entry k of a profile's bonus charges and of the panel's bonus buttons.
enum class TBonus : std::int32_t {
    CardChanger,
    ChainLightning,
    Shuffle,
    Asteroid,
};

inline constexpr int kBonusesCount = 4;

constexpr std::size_t BonusSlot(TBonus bonus)
{
    return static_cast<std::size_t>(bonus);
}
// The bonus a matched card of this suit (0..3) charges.
constexpr TBonus BonusOfSuit(int iSuit)
{
    return static_cast<TBonus>(iSuit);
}
// The shop upgrade that unlocks the bonus.
constexpr TUpgrade UnlockOf(TBonus bonus)
{
    return static_cast<TUpgrade>(static_cast<int>(TUpgrade::CardChangerBonus) + static_cast<int>(bonus));
}
