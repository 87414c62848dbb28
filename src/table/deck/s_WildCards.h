#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "table/cards/TCardInfo.h"

#include <array>
#include <cstdint>
#include <vector>

class s_LevelCard;

// The row of wild cards and jokers beside the deck. It mirrors the current difficulty's
// wildCards list of the profile, entry for entry, so the row object holds no other children.
class s_WildCards : public platform::Component {
public:
    static constexpr int kSlots = 9;

    bool isWildAnimationNow = false;
    // Local places of the slots: an upper fan of five and a lower fan of four.
    const std::array<platform::Vector3, kSlots> positions;
    // Euler angles of the slots, degrees; only the view axis turns.
    const std::array<platform::Vector3, kSlots> rotations;

    s_WildCards();

    void CreateCard(TCardInfo iCardInfo, int iIndex);
    // Beyond the tables the row keeps the step between the last two slots.
    platform::Vector3 GetPositionFor(int iIndex) const;
    platform::Vector3 GetRotationFor(int iIndex) const;
    platform::Vector3 GetLastPosition() const;
    platform::Vector3 GetLastRotation() const;
    int GetLastIndex() const { return static_cast<int>(wildCards.size()); }
    void AddToDeck(s_LevelCard* iCard);
    void RemoveCard(s_LevelCard* iLevCard);
    void GroupCardsLeft();
    void SaveWildCardsToData();

    const std::vector<platform::Ref<s_LevelCard>>& GetWildCards() const { return wildCards; }

private:
    std::vector<platform::Ref<s_LevelCard>> wildCards;
};
