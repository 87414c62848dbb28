/*
 * Puts out the card's fire once its blow-out clip has ended.
 */
#include "table/obstacles/s_BlowOutCardAnim.h"

#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/level/s_Level.h"

void s_BlowOutCardAnim::FinishAnim()
{
    s_LevelCard* card = parentCard.get();
    if (!card) return;
    card->isAnimating = false;
    card->cardInfo.burned = false;
    // The flags must be cleared first, so that the card and then the level see it as no longer
    // burning.
    card->UpdateCard();
    if (auto* level = Table::Level()) level->CollectAllOpenedWildCards();
}
