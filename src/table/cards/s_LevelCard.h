#pragma once

#include "platform/math/Vector.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "table/cards/s_Card.h"

#include <cstdint>
#include <vector>

struct TUndoMove;
class s_Coin;
class s_Mana;

// A card in play (table, deck, open pile, wild-card row): hit area, the cards lying on it, its
// place in its group and hover feedback (s_LevelCard.cpp); the animations of the deal, the deck
// and the row (s_LevelCardDeal.cpp); the rules of one move: a click, a match and its flight to
// the open pile (s_LevelCardPlay.cpp), the wild-card row and the deck turn
// (s_LevelCardTargets.cpp); what removes an obstacle from it, and undo putting it back
// (table/obstacles/s_LevelCardObstacles.cpp); the flights of undo (s_LevelCardUndo.cpp); the
// bonus strikes (s_LevelCardStrikes.cpp). Every flight is CardFlight's.
class s_LevelCard : public s_Card {
public:
    Ref<platform::BoxCollider2D> collide;
    // The cards that lie on this one.
    std::vector<Ref<s_LevelCard>> blockLinks;
    bool isAnimating = false;
    std::int32_t groupIndex = 0;
    // Counted from the end of the group at deal time; names the card in the profile.
    std::int32_t index = 0;
    std::int32_t indexInGroup = 0;
    platform::Vector3 startPos{};
    platform::Vector3 startLocalPos{};
    platform::Vector3 cardTr_startPosLocal{};
    // The pieces still waiting on the card; empty once they were sent off or paid in an
    // earlier play.
    std::vector<Ref<s_Coin>> coins;
    std::vector<Ref<s_Mana>> manaBottles;

    bool Clickable() const { return clickable; }
    // Also switches the hit area.
    void SetClickable(bool value);

    // Every frame while the pointer is over the card.
    void OnOver();
    void OnOverWild();
    void UpdateBackFx();
    void SaveStartPos();
    void SaveCardTrStartPosLocal();

    void RemoveNullLinks();
    void AddBlockLink(s_LevelCard* iBlockLink);
    // The first link still lying on the card, or null.
    s_LevelCard* GetBlockLink();
    bool isBlocked();
    bool isArmored() const;
    bool isAvaliable(bool excludeLock);
    // Obstacle overlays that appear later start clear.
    void InitializeLevelCard();
    // The level-wide obstacles on this card (s_LevelCardOverlays.cpp): the web torn off when the
    // spider dies, one hold of the roots cut, one layer of mist lifted.
    void UnwrapWeb();
    void UnrootCard();
    void UnmistCard();

    // The deal: fly in from startFrom to startPos after iDelay seconds.
    platform::Routine IStartAnimation(float iDelay, platform::Vector3 startFrom);
    // End of the level: fall below the screen after iDelay seconds.
    platform::Routine IFinishAnimation(float iDelay);
    // The deal of deck and open pile cards, local to the deck.
    platform::Routine IStartDeckAnim(float iDelay, platform::Vector3 startFrom, float iSpeed);
    // A card joining the wild-card row, and one sliding along it.
    platform::Routine IStartWildAnim(platform::Vector3 iStartPos, platform::Vector3 newPos);
    platform::Routine IGroupWildAnim(platform::Vector3 newPos, platform::Vector3 newRot);
    // Onto the open pile at once (the first target card of a deal).
    void OpenFromDeckInstant();

    // A primary click on this card; true when the click was used, so no card below gets it.
    bool OnClick();
    // The bookkeeping of a card leaving the table: tool effect, level-end or combo event,
    // matched count, suit progress. lastCard: the card has already left its group.
    void Match(bool lastCard, bool doProgressSuit, bool checkCombo);
    // Off the table at once, with no flight and not onto the open pile.
    void InstantKill();
    // Makes the card's pieces, hidden on it, unless the profile marks it matched in an earlier
    // play of this level; then shows or hides the glow.
    void CreateResources();
    // Sends the card's coins, then its bottles, off to the panel and hides the glow. A card
    // whose pieces went has none left, so an undo that brings it back pays nothing again.
    void CollectResources();
    // A held key opens one lock; a held water puts the fire out. The lock and the fire stay
    // until their clip ends (s_UnlockCardAnim, s_BlowOutCardAnim); meanwhile the card animates
    // and refuses other clicks.
    void UnLock();
    void BlowOut();
    // One plank, one rope (its clip runs on, s_UntiedCardAnim), one hammer blow off this card;
    // a hidden card or one with nothing to remove is left alone.
    void UnBlock();
    void UnTied();
    void WallAttack();
    // Strips the shield of suit iSuit (0..3, TArmor order).
    void FreeArmor(int iSuit);
    // Whether a tool of kind iTool leaving the table now takes an obstacle off this card: a
    // plank for an axe, a rope for scissors.
    bool LosesObstacleTo(TCardKind iTool) const;
    // Undo puts obstacles back: the count, and its picture back in its idle clip.
    void RestoreLocked(int iLocked);
    void RestoreTied(int iTied);
    void RestoreBurned(bool iBurned);
    // The web and the mist come back whole at once (s_LevelCardOverlays.cpp).
    void RestoreWrapped(bool iWrapped);
    void RestoreMisted(int iMisted);

    // A table card played onto the open pile.
    platform::Routine IMatchLevelCard();
    // A free table wild card moving into the wild-card row.
    platform::Routine IMatchWildCard();
    // A wild-row card played onto the open pile as the new target.
    platform::Routine IClickWildCard();
    // The last deck card turning onto the open pile; runs on the controller.
    platform::Routine IOpenFromDeck();
    // Undo (s_LevelCardUndo.cpp): a played table card flies back to its place (a frozen
    // card's copy ices over and goes, the card left behind frozen again), a deck card turns
    // back into the deck, a row card flies back to the row's next slot.
    platform::Routine IUndoLevelCard(TUndoMove move);
    platform::Routine IUndoDeckCard(TUndoMove move);
    platform::Routine IUndoWildCard(TUndoMove move, platform::Vector3 lastPos, platform::Vector3 lastRot);
    // A bonus strike (s_LevelCardStrikes.cpp), run on the controller since it hides the card: a
    // frozen card only loses its ice; any other leaves the table, off the open pile, with its
    // tool effect and suit charge but no combo and no undo. The lightning shivers it first.
    platform::Routine IMatchFromLightning();
    platform::Routine IMatchFromAsteroid();
    // A refused click, and the hint at a move the player skipped: the card wiggles.
    platform::Routine IFailAnim();
    platform::Routine ISkipedAnim(bool doSound);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void ApplyWildLift();
    // The copy that carries a frozen card's value to the open pile; the card stays.
    s_LevelCard* MakeFrozenCopy();
    platform::Routine IWiggle(float speed);
    // Marks the card matched in the profile, so its coins and mana are not offered again.
    void MarkMatched() const;
    // Records the move for undo before anything of it changes.
    void RecordUndo();
    // Off the table with no flight: matched, its pieces sent, out of its group, hidden.
    void LeaveTable();
    // The table after a card left it so: covering, wild cards freed, the pile, the level's end.
    void AfterLeaving();
    platform::Routine IStrike(bool iShiver);

    bool clickable = false;
    bool isLightingOn = false;
    bool isWildChosen = false;
    float lightOnLevel = 0;
    float wildOffsetLevel = 0;
    // The levels at the end of the last frame.
    float lastLightLevel = 0;
    float lastWildLevel = 0;
};
