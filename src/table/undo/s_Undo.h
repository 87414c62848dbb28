#pragma once

#include "platform/scene/Component.h"

class s_LevelCard;

// The undo history of one level: one snapshot per move.
class s_Undo : public platform::Component {
public:
    // A move of iCard (with the tool card iSavedCard, or the bonus iBonusIndex, -1 for none).
    // The history and its flights come with undo itself; until then nothing is kept.
    void Add(s_LevelCard* iCard, s_LevelCard* iSavedCard, int iBonusIndex);
    void Undo();
    void ClearAll();
};
