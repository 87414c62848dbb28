#pragma once

struct TEffectsTemplates;

// Bonus effects draw above every card on the table, flights included, and below the panel.
inline constexpr int kBonusEffectOrder = 2500;

// The bonuses' effects into the effect catalogue: the card changer's spark and burst, the
// lightning bolt and its burst, the asteroid and its burst.
void MakeBonusEffects(TEffectsTemplates& effects);
