#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "table/cards/TCardInfo.h"

#include <cstdint>
#include <vector>

class s_LevelCard;

// The stock of face-down cards and the open pile beside it. The last deck card is the next one
// turned; the last pile card is the target a table card has to match.
class s_Deck : public platform::Component {
public:
    // Where the deck cards fan out for drawing orders 0..7; from 8 on they form one stack.
    static constexpr int kFannedCards = 8;
    // Drawing orders below this cast a shadow and are always shown.
    static constexpr int kStackFrom = 9;
    static constexpr float kStackX = -1.0405405f;
    // Where effects that start from the deck start when it is empty.
    static constexpr platform::Vector3 kEmptyDeckPosition{-0.9f, -4.18f, 0};

    platform::Ref<platform::Transform> deckTr;
    bool isOpenFromDeckAnimationNow = false;
    platform::Ref<platform::Transform> topCardPlace;
    platform::AnimationCurve finalCurve_x;
    platform::AnimationCurve finalCurve_y;
    std::int32_t startCardsLeftCount = 0;

    // The local x of the deck card with this drawing order.
    static float LayoutX(int iZ);
    // Whether the deck card with this drawing order shows when the deck holds deckCount cards
    // and it is not animating.
    static bool ShownInDeck(int iZ, int deckCount);

    void CreateCard(TCardInfo iCardInfo, int iZ);
    const std::vector<platform::Ref<s_LevelCard>>& GetDeckCards() const { return deckCards; }
    // The open pile, bottom first: the last is the target.
    const std::vector<platform::Ref<s_LevelCard>>& GetTopCards() const { return topCards; }
    s_LevelCard* GetLastDeckCard() const;
    s_LevelCard* GetFirstDeckCard() const;
    int GetCardsLeft() const { return static_cast<int>(deckCards.size()); }
    s_LevelCard* GetTopCard() const;
    platform::Vector3 GetAverageDeckPosition() const;
    void ReplaceFromDeckToTop(s_LevelCard* iCard);
    void AddToTop(s_LevelCard* card);
    void RemoveFromTop(s_LevelCard* card);
    void AddToDeck(s_LevelCard* card);
    void SortTopDeck();
    void SortDeckCards();
    void StartAnim();
    void AddToSpecialDeck(s_LevelCard* card);
    void RemoveFromSpecialDeck(s_LevelCard* card);
    void UpdateAllDeckCards();

private:
    std::vector<platform::Ref<s_LevelCard>> deckCards;
    std::vector<platform::Ref<s_LevelCard>> topCards;
    std::vector<platform::Ref<s_LevelCard>> specialCards;
};
