#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

#include <vector>

class s_LevelCard;

// A pile of overlapping table cards. Its list is what the rules see: a card that has left the
// list is no longer on the table, whatever its object still shows.
class s_Group : public platform::Component {
public:
    std::vector<platform::Ref<s_LevelCard>> cards;

    void AddCard(s_LevelCard* iLevCard);
    void RemoveCard(s_LevelCard* iLevCard);
    // The last card of the list dealt at that position, or null.
    s_LevelCard* GetCardByIndexInGroup(int value) const;
    // Where in the list the card dealt at that position lies; 0 when none is.
    int GetIndexFromIndexInGroup(int iIndexInGroup) const;
    // Covered cards turn face down and stop taking clicks, free ones turn face up; at once or
    // with flips that run on this group's object.
    void RecalculateClickableObjects(bool iInstant);
};

// An empty group object carrying s_Group.
platform::Template MakeGroupTemplate();
