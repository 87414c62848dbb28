/*
 * Completes what s_LevelCard::UnLock began, once the clip ends: the count falls here, so a card
 * with two locks goes to 1 uncounted and reaches the award on its second opening.
 */
#include "table/obstacles/s_UnlockCardAnim.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/level/s_Level.h"

void s_UnlockCardAnim::FinishAnim()
{
    s_LevelCard* card = parentCard.get();
    if (!card) return;
    card->isAnimating = false;
    --card->cardInfo.locked;
    card->UpdateCard();
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForCardUnlock);
    if (card->cardInfo.locked <= 0) s_Awards::Count(&TDifficultyData::cardsUnlocked);
    if (auto* level = Table::Level()) level->CollectAllOpenedWildCards();
}
