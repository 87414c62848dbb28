/*
 * Looks up the running table's parts through two instance handles. The level has its own, while
 * deck, wild-card row, panel, undo and results are read off the game controller. Nothing is
 * cached, so an answer holds for the moment of the call.
 */
#include "table/Table.h"

#include "platform/scene/GameObject.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"

s_Game* Table::Game()
{
    return s_Game::instance.get();
}

s_Level* Table::Level()
{
    // The level that has dealt, which a game screen just made in its place is not yet.
    return s_Level::instance.get();
}

s_Deck* Table::Deck()
{
    // The controller is tested before its member is read, so with no game the answer is null.
    s_Game* game = Game();
    return game ? game->sDeck.get() : nullptr;
}

s_WildCards* Table::Row()
{
    s_Game* game = Game();
    return game ? game->sWildCards.get() : nullptr;
}

s_Gui* Table::Gui()
{
    s_Game* game = Game();
    return game ? game->sGui.get() : nullptr;
}

s_Undo* Table::Undo()
{
    s_Game* game = Game();
    return game ? game->sUndo.get() : nullptr;
}

s_Results* Table::Results()
{
    s_Game* game = Game();
    return game ? game->sResults.get() : nullptr;
}
