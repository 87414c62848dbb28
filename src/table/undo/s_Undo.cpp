/*
 * Keeps snapshots of the table taken before moves and puts the newest one back on request. Undo
 * asks Allowed first, restores the state common to every kind of move, then hands a copy of the
 * record to the handler for the table, the wild-card row, the deck or the card changer. The
 * handlers place the card and call Spend, which drops the record and counts the undo. Strikes that
 * are not recorded reach the older snapshots through Lower instead, which edits the counts stored
 * in them.
 */
#include "table/undo/s_Undo.h"

#include "core/TBonus.h"
#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mists.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>

namespace {

constexpr int kCardChanger = static_cast<int>(TBonus::CardChanger);

// Null when the recorded parent is gone or carries no s_Group; this is how a table move is told
// from a row or deck move.
s_Group* GroupOf(const TUndoMove& iMove)
{
    const platform::Transform* parent = iMove.parent.get();
    return parent ? parent->gameObject().GetComponent<s_Group>() : nullptr;
}

// Repeats the tests by which Undo picks UndoWildMove, in the same order: not the changer, no
// group, then the status. A change to that choice has to be made here too, or Allowed will watch
// the row for the wrong moves.
bool IsWildMove(const TUndoMove& iMove)
{
    return iMove.bonusIndex != kCardChanger && !GroupOf(iMove) && iMove.status == TCardStatus::WildInDeck;
}

// The spent tool lies on the table again.
void RestoreSavedCard(const TUndoMove& iMove)
{
    if (s_LevelCard* saved = iMove.savedCard.get()) {
        saved->gameObject().SetActive(true);
        saved->status = TCardStatus::Opened;
    }
}

// The open pile lost its top: the card below is the target again.
void OpenNewTop(s_Deck& iDeck)
{
    if (s_LevelCard* top = iDeck.GetTopCard()) top->status = TCardStatus::DeckOpened;
    if (auto* level = Table::Level()) level->RecalculateClickableObjects(false);
}

// Lowers, in every record, the count of each struck card that still has one.
template <class Entry>
void Lower(std::vector<TUndoMove>& iUndo, const s_Level::Cards& iStruck, std::vector<Entry> TUndoMove::*iList,
           std::int32_t Entry::*iCount)
{
    // Each record holds its own copy of the counts, so all of them are searched. Group and index
    // must both match, and a count already at 0 stays there. A card listed twice in iStruck would
    // be lowered twice.
    for (const s_LevelCard* card : iStruck)
        for (TUndoMove& move : iUndo)
            for (Entry& entry : move.*iList)
                if (entry.group == card->groupIndex && entry.index == card->indexInGroup && entry.*iCount > 0)
                    --(entry.*iCount);
}

} // namespace

void s_Undo::Add(s_LevelCard* iCard, s_LevelCard* iSavedCard, int iBonusIndex)
{
    VM_ASSERT(iCard, "a recorded move has a card");
    if (!iCard) return;
    // Without a game or a level the record keeps its defaults: combo 0, multiplier 1 and empty
    // obstacle lists.
    TUndoMove move;
    if (const s_Game* game = Table::Game()) {
        move.combo = game->combo;
        move.multiplier = game->multiplier;
    }
    move.bonusIndex = iBonusIndex;
    move.sLevCard = iCard;
    move.status = iCard->status;
    if (const s_Level* level = Table::Level()) {
        move.blockedCards = level->GetBlockedCards();
        move.tiedCards = level->GetTiedCards();
        move.armoredCards = level->GetArmoredCards();
        move.wrappedCards = level->GetWrappedCards();
        move.mistedCards = level->GetMistedCards();
    }
    move.savedMists = s_Mists::GetActiveClouds();
    const TCardInfo& info = iCard->cardInfo;
    move.locked = info.locked;
    move.armor = info.armor;
    move.burned = info.burned;
    move.savedCard = iSavedCard;
    const platform::Transform& tr = iCard->transform();
    move.parent = tr.parent();
    move.position = tr.position();
    move.rotation = tr.rotation();
    move.scale = tr.localScale();
    move.z = iCard->z;
    // The face before the change; UndoCardChanger writes these two back to the top of the open
    // pile.
    move.cc_number = info.number;
    move.cc_suit = info.suit;
    undo.push_back(std::move(move));
}

// Undo uses the game, the last record and its card without testing them again, so the null and
// empty tests here are its preconditions too.
bool s_Undo::Allowed() const
{
    const s_Game* game = Table::Game();
    if (!game || game->undosLeft < 1 || undo.empty()) return false;
    // The level is ending, or a shuffle, a bonus or a level-wide obstacle has the table.
    if (!game->updateInput) return false;
    if (const s_Results* results = Table::Results(); results && results->isOpen) return false;
    // One flight back at a time, whichever card it carries.
    if (game->undosAnimCount > 0) return false;
    if (s_Spider::isSpiderAnimNow() || s_Roots::isRootsAnimNow() || s_Mists::isMistAnimNow()) return false;
    const TUndoMove& last = undo.back();
    const s_LevelCard* card = last.sLevCard.get();
    // An undo may start a flight routine on this card, so a card still in motion is refused.
    if (!card || card->isAnimating) return false;
    const s_WildCards* row = Table::Row();
    // The row's animation holds up only a move that goes back into the row; table and deck moves
    // pass while it runs.
    return !(IsWildMove(last) && row && row->isWildAnimationNow);
}

void s_Undo::Undo()
{
    if (!Allowed()) return;
    // A copy: the record leaves the history before its flight ends.
    TUndoMove move = undo.back();
    s_Game& game = *Table::Game();
    game.combo = move.combo;
    game.multiplier = move.multiplier;
    game.ShowCombo();
    if (s_Gui* gui = Table::Gui()) gui->ShowMultiplier(game.multiplier);

    s_LevelCard& card = *move.sLevCard;
    // The card's own state goes back before the choice of handler, because the handlers go on to
    // test it or redraw the card from it.
    card.status = move.status;
    card.transform().SetParent(move.parent.get(), true);
    card.RestoreLocked(move.locked);
    card.cardInfo.armor = move.armor;
    card.RestoreBurned(move.burned);

    // The changer is tested first: its record also holds a parent and a status, and the tests
    // below would take it for a move of play.
    if (move.bonusIndex == kCardChanger) UndoCardChanger(move);
    else if (GroupOf(move))
        UndoTableMove(move);
    else if (move.status == TCardStatus::WildInDeck)
        UndoWildMove(move);
    else
        UndoDeckMove(move);
}

void s_Undo::UndoTableMove(TUndoMove& move)
{
    s_LevelCard& card = *move.sLevCard;
    s_Group& group = *GroupOf(move);
    // After a key or water move the card may never have left its group, so membership is checked
    // before it is added, to keep it from being listed twice.
    const bool inGroup = std::ranges::any_of(group.cards, [&](const auto& ref) { return ref.get() == &card; });
    if (move.locked < 1 && !card.isBlocked() && !move.burned && !inGroup) group.AddCard(&card);

    if (s_Level* level = Table::Level()) {
        // The obstacles of all cards go back here, ahead of OpenNewTop below, which recalculates
        // what can be clicked.
        level->RestoreBlockedCards(move.blockedCards);
        level->RestoreTiedCards(move.tiedCards);
        level->RestoreArmoredCards(move.armoredCards);
        level->RestoreWrappedCards(move.wrappedCards);
        level->RestoreMistedCards(move.mistedCards);
    }
    s_Mists::RestoreUndoClouds(move.savedMists);

    const TCardKind kind = card.cardInfo.kind;
    const bool torch = kind == TCardKind::Torch || kind == TCardKind::Fire;
    // A recorded lock or fire means the move spent a tool on this card, which stayed where it was.
    // With locked = 1 the card is redrawn in place and the tool in savedCard reappears; with
    // locked = 0 and no fire, an ordinary card flies back from the open pile.
    const bool toolOnObstacle = move.locked > 0 || move.burned;
    if (!toolOnObstacle && !torch && kind != TCardKind::Lamp) {
        card.gameObject().SetActive(true);
        card.StartRoutine(card.IUndoLevelCard(move));
    } else {
        // A key or water: the lock or fire is back on the card. A torch or lamp: the card itself.
        if (!toolOnObstacle) {
            card.gameObject().SetActive(true);
            card.status = TCardStatus::Opened;
        }
        card.UpdateCard();
        RestoreSavedCard(move);
        if (s_Spider* spider = torch ? s_Spider::instance.get() : nullptr) {
            spider->gameObject().SetActive(true);
            spider->InstantShow();
        }
    }

    if (s_Deck* deck = Table::Deck()) {
        // The card has to leave the open pile before OpenNewTop asks for the top, or it would find
        // this same card and mark it as the target.
        deck->RemoveFromTop(&card);
        deck->SortTopDeck();
        OpenNewTop(*deck);
    }
    Spend();
    Table::Game()->CheckForCombo(TEventName::onUndo);
}

void s_Undo::UndoWildMove(TUndoMove& move)
{
    s_LevelCard& card = *move.sLevCard;
    s_WildCards* row = Table::Row();
    VM_ASSERT(row, "a row card's move is undone into the row");
    if (!row) return;
    // The row's last place is read before AddToDeck puts this card into the row, as the flight
    // needs the target as it stood without it.
    card.StartRoutine(card.IUndoWildCard(move, row->GetLastPosition(), row->GetLastRotation()));
    row->AddToDeck(&card);
    if (s_Deck* deck = Table::Deck()) {
        deck->RemoveFromTop(&card);
        OpenNewTop(*deck);
        deck->SortTopDeck();
    }
    Spend();
    Table::Game()->CheckForCombo(TEventName::onUndo);
}

void s_Undo::UndoDeckMove(TUndoMove& move)
{
    s_LevelCard& card = *move.sLevCard;
    s_Deck* deck = Table::Deck();
    VM_ASSERT(deck, "a deck card's move is undone into the deck");
    if (!deck) return;
    // The deck is no longer used up, so the level cannot be finished from it.
    if (s_Gui* gui = Table::Gui(); gui && deck->GetCardsLeft() < 1)
        if (const s_Button* finish = gui->finishButton.get(); finish && finish->gameObject().activeSelf())
            gui->ButtonFade(gui->finishButton, false, 1.5f);
    // Added only after the finish button is dealt with: that test looks for a deck with no cards
    // left, and this card would hide that it had run out.
    deck->AddToDeck(&card);
    card.StartRoutine(card.IUndoDeckCard(move));
    deck->RemoveFromTop(&card);
    if (auto* level = Table::Level()) level->RecalculateClickableObjects(false);
    deck->SortTopDeck();
    Spend();
    s_Game& game = *Table::Game();
    game.CheckForCombo(TEventName::onUndo);
    game.ShowCardsLeft(deck->GetCardsLeft());
}

void s_Undo::UndoCardChanger(TUndoMove& move)
{
    s_Deck* deck = Table::Deck();
    if (s_LevelCard* top = deck ? deck->GetTopCard() : nullptr) {
        // Ice is not the changer's to take: the card keeps it through the redraw.
        const bool freezed = top->cardInfo.freezed;
        top->cardInfo.freezed = false;
        // The face from before the change: a 5 that the changer turned into a 9 is a 5 again, in
        // its old suit.
        top->cardInfo.number = move.cc_number;
        top->cardInfo.kind = TCardKind::Default;
        top->cardInfo.suit = move.cc_suit;
        top->UpdateCard();
        top->cardInfo.freezed = freezed;
    }
    Spend();
    // The undo also gives back the bonus: its charge returns to 1 in the profile, and its bar in
    // the panel jumps there without a fill.
    if (float* charge = s_Player::GetBonusCharge(TBonus::CardChanger)) *charge = 1;
    if (s_Gui* gui = Table::Gui())
        if (s_GuiBonus* bonus = gui->bonuses[BonusSlot(TBonus::CardChanger)].get()) bonus->SetProgressInstant(1);
    s_Game& game = *Table::Game();
    game.CheckForCombo(TEventName::onUndo);
    game.ShowCardsLeft(deck ? deck->GetCardsLeft() : 0);
}

// Needs a game and at least one record, both ensured by Allowed. The handlers may still read their
// move afterwards, since it is Undo's copy and not the element popped here.
void s_Undo::Spend()
{
    undo.pop_back();
    s_Game& game = *Table::Game();
    --game.undosLeft;
    if (s_Gui* gui = Table::Gui()) gui->SetUndoButtonCaption(game.undosLeft);
}

// Forgets the records only; the number of undos left is not touched.
void s_Undo::ClearAll()
{
    undo.clear();
}

// Kinds other than these two leave the history as it is.
void s_Undo::DecreaseByKind(TCardKind iKind)
{
    switch (iKind) {
    case TCardKind::Scissors: DecreaseAllTiedCards(); break;
    case TCardKind::Axe: DecreaseAllBlockedCards(); break;
    default: break;
    }
}

// If older records hold blocked = 2 for a struck card, they now hold 1, so undoing them brings
// back one plank and not two. Without a level nothing is lowered.
void s_Undo::DecreaseAllBlockedCards()
{
    if (const s_Level* level = Table::Level())
        Lower(undo, level->GetStruckCards(TCardKind::Axe), &TUndoMove::blockedCards, &TUndoBlocked::blocked);
}

// Works on the tied counts alone: planks recorded for the same card keep their number.
void s_Undo::DecreaseAllTiedCards()
{
    if (const s_Level* level = Table::Level())
        Lower(undo, level->GetStruckCards(TCardKind::Scissors), &TUndoMove::tiedCards, &TUndoTied::tied);
}
