#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "table/cards/TCardInfo.h"

#include <cstdint>
#include <vector>

class s_LevelCard;
class s_MistCloud;

// The obstacle counters of one card when a move was recorded. group is the group's position in
// the level, index the card's indexInGroup; a card only has an entry while it has the obstacle.
struct TUndoBlocked {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::int32_t blocked = 0;
};

struct TUndoTied {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::int32_t tied = 0;
};

struct TUndoArmor {
    std::int32_t group = 0;
    std::int32_t index = 0;
    TArmor armor;
};

struct TUndoWrappedCard {
    std::int32_t group = 0;
    std::int32_t index = 0;
    bool wrapped = true;
};

struct TUndoMistedCard {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::int32_t misted = 0;
};

// A cloud still standing when the move was recorded.
struct TUndoMistCloud {
    std::int32_t health = 0;
    platform::Ref<s_MistCloud> cloud;
};

// One recorded move: the combo, the moving card's own state and place, and the removable
// obstacles of every card, as they were just before the move.
struct TUndoMove {
    std::int32_t combo = 0;
    float multiplier = 1;
    // -1 for a move of play, 0 for the card changer.
    std::int32_t bonusIndex = -1;
    platform::Ref<s_LevelCard> sLevCard;
    TCardStatus status = TCardStatus::Closed;
    std::vector<TUndoBlocked> blockedCards;
    std::vector<TUndoTied> tiedCards;
    std::vector<TUndoArmor> armoredCards;
    std::vector<TUndoWrappedCard> wrappedCards;
    std::vector<TUndoMistedCard> mistedCards;
    std::vector<TUndoMistCloud> savedMists;
    std::int32_t locked = 0;
    TArmor armor;
    bool burned = false;
    // The tool card the move spent, if any.
    platform::Ref<s_LevelCard> savedCard;
    // Its group, the wild-card row or the deck.
    platform::Ref<platform::Transform> parent;
    platform::Vector3 position{};
    platform::Quaternion rotation;
    platform::Vector3 scale{1, 1, 1};
    std::int32_t z = 0;
    std::int32_t cc_number = 0;
    std::int32_t cc_suit = 0;
};
