#include "table/bonuses/s_LightningExplosion.h"

#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/game/s_Game.h"

// The strike hides the card, so it runs on the controller.
void s_LightningExplosion::Explode(s_LevelCard* iCard)
{
    if (s_Game* game = Table::Game(); game && iCard) game->StartRoutine(iCard->IMatchFromLightning());
}
