#include "table/obstacles/s_UntiedCardAnim.h"

#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/level/s_Level.h"

void s_UntiedCardAnim::FinishAnim()
{
    s_LevelCard* card = parentCard.get();
    if (!card) return;
    card->isAnimating = false;
    card->UpdateCard();
    // A wild card the rope held is free only now, after the scissors' own flight has ended.
    if (auto* level = Table::Level()) level->CollectAllOpenedWildCards();
}
