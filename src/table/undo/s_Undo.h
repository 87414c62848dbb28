#pragma once

#include "platform/scene/Component.h"
#include "table/cards/TCardInfo.h"
#include "table/undo/TUndoMove.h"

#include <vector>

class s_LevelCard;

// The undo history of one level: one snapshot per recorded move, oldest first, taken back last
// first. It lives with the game screen and is never saved.
class s_Undo : public platform::Component {
public:
    std::vector<TUndoMove> undo;

    // Records a move of iCard before anything of it changes: iSavedCard is the tool card it
    // spends (or null), iBonusIndex -1 for a move of play, 0 for the card changer.
    void Add(s_LevelCard* iCard, s_LevelCard* iSavedCard, int iBonusIndex);
    // Takes the last move back, when one is left, nothing on the table is busy and the level is
    // not ending; a refused undo changes nothing.
    void Undo();
    // Whether Undo() would take the last move back now.
    bool Allowed() const;
    void ClearAll();
    // A tool of kind iKind is leaving the table by a strike that is not recorded: the planks
    // (Axe) or ropes (Scissors) it takes now stay off when older moves are undone.
    void DecreaseByKind(TCardKind iKind);
    void DecreaseAllBlockedCards();
    void DecreaseAllTiedCards();

private:
    // The table card, the key, water, torch and lamp moves.
    void UndoTableMove(TUndoMove& move);
    void UndoWildMove(TUndoMove& move);
    void UndoDeckMove(TUndoMove& move);
    void UndoCardChanger(TUndoMove& move);
    // Drops the last record and counts the undo.
    void Spend();
};
