/*
 * Switches the controller's updateInput flag, which is a plain flag and not a count: one Release
 * ends however many Holds came before it.
 */
#include "table/bonuses/BonusInput.h"

#include "platform/scene/GameObject.h"
#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/results/s_Results.h"

void BonusInput::Hold()
{
    if (s_Game* game = Table::Game()) game->updateInput = false;
}

void BonusInput::Release()
{
    s_Game* game = Table::Game();
    const s_Level* level = Table::Level();
    const s_Results* results = Table::Results();
    // When a condition fails the flag keeps its value.
    if (game && level && level->GetLevelCardsLeft() > 0 && !(results && results->isOpen)) game->updateInput = true;
}
