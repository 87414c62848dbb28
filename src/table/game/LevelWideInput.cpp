/*
 * Switches one flag on the game and keeps no count of holds. Release asks the spider, the roots
 * and the mists afresh each time, so calls need not be paired.
 */
#include "table/game/LevelWideInput.h"

#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/mists/s_Mists.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"

void LevelWideInput::Hold()
{
    if (s_Game* game = Table::Game()) game->updateInput = false;
}

void LevelWideInput::Release()
{
    const s_Spider* spider = s_Spider::instance.get();
    const s_Roots* roots = s_Roots::instance.get();
    const s_Mists* mists = s_Mists::instance.get();
    // An absent one counts as done. The caller must already have stopped appearing, or its own
    // state keeps input off.
    if ((spider && spider->Appearing()) || (roots && roots->Appearing()) || (mists && mists->Appearing())) return;
    if (s_Game* game = Table::Game()) game->updateInput = true;
}
