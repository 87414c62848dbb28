#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "table/cards/TCardInfo.h"
#include "table/level/s_levelData.h"
#include "table/undo/TUndoMove.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class s_Group;
class s_LevelCard;

// The level object of the game screen: it lays out the level file's groups of table cards,
// deals the values of the table and the deck, and answers what lies on the table. Table cards
// are the entries of the groups' lists; shown means the card's object is active.
class s_Level : public platform::Component {
public:
    using Cards = std::vector<s_LevelCard*>;

    static platform::Ref<s_Level> instance;

    std::int32_t level = 0;
    // Kept only to be written back.
    std::optional<std::vector<std::int32_t>> music = std::vector<std::int32_t>{0, 0, 1};
    std::int32_t cardsCount = 52;
    // The groups are its direct children.
    platform::Ref<platform::Transform> tr;
    // The shuffled values of the current deal.
    std::vector<TCardInfo> randomCardsInfo;
    // Deal animations still running: table, deck and open pile cards.
    std::int32_t startAnimCardsCount = 0;
    std::string fileName;
    // Fixed values of the deck, the first is the first card turned (suit and number only).
    std::vector<TCardInfo> deckFixedCards;

    s_Level();

    // Reads "Locations/Location_<iLocation>/<iLevel>" and lays the table out. A file that is
    // missing or damaged is logged and leaves the table as it was.
    void Load(int iLocation, int iLevel);
    // Replaces everything below the level object by the record's groups and cards.
    void LoadFromData(const s_levelData& data);

    // A number that can be played now (the card changer's pick).
    int GetRandomProperNum();
    // The cards left on the table fall away below the screen.
    void FinishLevelCardsAnim();
    // Redraws every card after the player chose another back.
    void UpdateCardsBacks();
    // Runs after a card turned face up or left the table: every free face-up wild card flies
    // into the row, then the table is recalculated with flips.
    void CollectAllOpenedWildCards();
    // When a deck card is turned: every card that could have been played or used wiggles.
    void CheckForSkipedMove();

    // The tool effects of a card leaving the table: one plank, one rope off every card, the
    // hammer's impulse that gives every wall one blow, and a suit's shield off every card.
    void UnBlockCards();
    void UnTiedCards();
    void AttackWallCards(s_LevelCard* hummerCard);
    void FreeArmor(int iSuit);
    // The level-wide obstacles on the cards: webs shown when the spider lands and torn off when
    // it dies, roots grown in and cut one hold at a time, mist faded in and lifted a layer.
    void WrapAllCards();
    void UnwrapAllCards();
    void RootAllCards();
    void UnrootAllCards();
    void MistAllCards();
    void UnmistAllCardsAtFinishLevel();

    void RecalculateClickableObjects(bool iInstant);
    void RemoveFromGroups(s_LevelCard* iLevCard);

    int GetLevelCardsLeft() const;
    int GetLevelWildCardsCount() const;
    int GetAvaliableLocks() const;
    int GetAvaliableTorches() const;
    int GetAvaliableFireCards() const;
    // Burned cards water could put out now: shown, face up, uncovered and held by nothing else.
    int GetAvaliableBurnedCards() const;
    Cards GetClosedSimpleLevelCards(bool excludeFreezed, bool withoutDrop) const;
    // exclusionList may be null.
    Cards GetOpenedSimpleCards(const Cards* exclusionList) const;
    s_LevelCard* GetRandomOpenedSimpleCard(const Cards* exclusionList) const;
    Cards GetAllSimpleCards() const;
    Cards GetCardsForShuffle() const;
    Cards GetOpenedWildCards() const;
    // The cards a click reaches now: shown and clickable, in group order.
    Cards GetClickableCards() const;
    // Every card with a wall, shown or not, in group order.
    Cards GetWallCards() const;
    // The cards a tool of kind iTool leaving the table now takes an obstacle off: a plank for an
    // axe, a rope for scissors; none for other kinds.
    Cards GetStruckCards(TCardKind iTool) const;

    // Undo: the removable obstacles of every card, hidden ones included, in group order, and
    // putting them back. A card missing from its group is skipped; a card without an entry
    // keeps what it has.
    std::vector<TUndoBlocked> GetBlockedCards() const;
    std::vector<TUndoTied> GetTiedCards() const;
    std::vector<TUndoArmor> GetArmoredCards() const;
    std::vector<TUndoWrappedCard> GetWrappedCards() const;
    std::vector<TUndoMistedCard> GetMistedCards() const;
    void RestoreBlockedCards(const std::vector<TUndoBlocked>& iList);
    void RestoreTiedCards(const std::vector<TUndoTied>& iList);
    void RestoreArmoredCards(const std::vector<TUndoArmor>& iList);
    void RestoreWrappedCards(const std::vector<TUndoWrappedCard>& iList);
    void RestoreMistedCards(const std::vector<TUndoMistedCard>& iList);
    // The group at that position in the level, or null.
    s_Group* GetGroup(int iGroup) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GenerateCards();
    void InitializeRandomCardsInfo(int iCount);
    std::vector<TCardInfo> GetFixedLevelCards() const;
    static bool IsInList(const TCardInfo& card, const std::vector<TCardInfo>& list);
    int getInitialLevelCardsCount() const;
    bool FixedValuesKept() const;

    // Every table card in group order, each group's list in order.
    template <class Keep>
    Cards TableCards(Keep&& keep) const;
    // One entry per card that make gives one for.
    template <class Entry, class Make>
    std::vector<Entry> Entries(Make&& make) const;
    // apply on the card each entry names.
    template <class Entry, class Apply>
    void Restore(const std::vector<Entry>& iList, Apply&& apply);

    std::vector<platform::Ref<s_Group>> groups;
};
