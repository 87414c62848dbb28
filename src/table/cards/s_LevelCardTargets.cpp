// s_LevelCard, continued: the moves that bring a new target or change the row. A free table
// wild card collected into the row, a row card played onto the open pile, and the deck turn.
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/cards/CardFlight.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"

#include <algorithm>
#include <cmath>

namespace Mathf = platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

namespace {

// A shared easing curve of the common object; a screen without one eases with the given curve.
float CommonCurve(std::size_t index, float t, float (*fallback)(float))
{
    // An index past the end of the curve list also takes the fallback, so the callers below need
    // not know how many curves there are.
    if (const auto* common = s_Common::instance; common && index < common->curves.size())
        return common->curves[index].Evaluate(t);
    return fallback(t);
}

// Up and back down again: the shape of the wild card's swell while it straightens.
float Pulse(float t)
{
    // Clamp01 holds the argument to one half wave: 0 at t = 0, 1 at t = 0.5 and about 0 again at t
    // = 1.
    return std::sin(Mathf::Clamp01(t) * Mathf::kPi);
}

} // namespace

// The match is booked before the first wait: combo, resources, match count and row membership.
// What follows is the straightening and the flight. The card may be destroyed during a wait, so
// self is tested after each one before a member is touched, and the row and game are asked from
// Table again.
platform::Routine s_LevelCard::IMatchWildCard()
{
    Ref<s_LevelCard> self(this);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_matchWild);
    auto* row = Table::Row();
    if (row) row->isWildAnimationNow = true;

    MarkMatched();
    auto* game = Table::Game();
    if (game) game->ShowCombo();
    auto* level = Table::Level();
    if (game && level && level->GetLevelCardsLeft() <= 1) {
        game->updateInput = false;
        game->CheckForCombo(TEventName::onDeckStartOpening);
    }
    CollectResources();
    if (game) ++game->cardsMatched;

    isAnimating = true;
    SetShadow(false);
    if (auto* box = collide.get()) box->SetEnabled(false);
    const Vector3 startAngles = transform().eulerAngles();
    // Both are read before AddToDeck, so they describe the row without this card. With no row the
    // card flies to where it already is and turns to zero angles.
    const Vector3 qB = row ? row->GetLastRotation() : Vector3{};
    const Vector3 C = row ? row->GetLastPosition() : transform().position();

    status = TCardStatus::WildInDeck;
    if (level) level->RemoveFromGroups(this);
    if (row) {
        row->AddToDeck(this);
        transform().SetParent(&row->transform(), true);
    }
    Show(backObj, false);
    // Start point and scale are read after the change of parent. A local scale is relative to the
    // parent, so one read earlier could be wrong under the row.
    const Vector3 A = transform().position();
    const Vector3 B = CardFlight::Control(A);
    const Vector3 startScale = transform().localScale();

    // Straighten with a little swell before the flight.
    float t = 0;
    float angle = startAngles.z;
    while (t < 1) {
        t = std::min(1.0f, t + 1.5f * CardFlight::FrameTime());
        // LerpAngle takes the short way, so a card at 350 degrees climbs to 360 instead of falling
        // through 180, and angle then ends at 360.
        angle = Mathf::LerpAngle(startAngles.z, 0,
                                 CommonCurve(0, t, [](float u) { return Mathf::SmoothStep(0, 1, u); }));
        transform().SetEulerAngles({0, 0, angle});
        // With the fallback curve the swell peaks at 0.1 at t = 0.5. It is added to startScale
        // afresh on each frame, so it does not pile up.
        const float swell = 0.1f * CommonCurve(1, t, Pulse);
        transform().SetLocalScale(startScale + Vector3{swell, swell, 0});
        co_await platform::NextFrame{};
        if (!self) co_return;
    }

    UpdateZ(500);
    // The angles as set, not as read back, so a turn that ended at 360 is not flown twice.
    const Vector3 qA{0, 0, angle};
    // The flight gets startScale, not the current local scale, which still carries whatever the
    // swell curve gives at t = 1.
    co_await CardFlight::Fly(*this, A, B, startScale, CardFlight::At(C), qA, qB);
    if (!self) co_return;

    isAnimating = false;
    // The index is read at landing. The row's animation flag falls after the index and the click
    // state are set.
    if (auto* slots = Table::Row()) UpdateWildIndex(slots->GetLastIndex());
    SetClickable(true);
    if (auto* slots = Table::Row()) slots->isWildAnimationNow = false;
    SetShadow(false);
    if (auto* controller = Table::Game()) controller->CheckForFinishGame();
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForWildCardMatched);
}

platform::Routine s_LevelCard::IClickWildCard()
{
    Ref<s_LevelCard> self(this);
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_pickWild);
    // Recorded before z, status, parent and row membership change, while the card still lies in
    // the row.
    RecordUndo();
    // IUndoWildCard takes this count back under the same test of the number.
    if (cardInfo.number == 15) s_Awards::Count(&TDifficultyData::jokerUsed);

    isAnimating = true;
    auto* deck = Table::Deck();
    // Must come before AddToTop: the z has to be one above the old top card, not above this card
    // itself.
    if (s_LevelCard* top = deck ? deck->GetTopCard() : nullptr) UpdateZ(top->z + 1);
    SetShadow(false);
    if (auto* box = collide.get()) box->SetEnabled(false);
    status = TCardStatus::DeckOpened;
    if (auto* row = Table::Row()) row->RemoveCard(this);
    if (deck) {
        deck->AddToTop(this);
        transform().SetParent(deck->deckTr.get(), true);
    }
    Show(backObj, false);

    const Vector3 A = transform().position();
    co_await CardFlight::Fly(*this, A, CardFlight::Control(A), transform().localScale(), CardFlight::PilePlace());
    if (!self) co_return;

    isAnimating = false;
    if (auto* pile = Table::Deck()) pile->SortTopDeck();
    SetShadow(false);
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForWildCardOpened);
}

// Turns a deck card onto the open pile in two halves that meet at t = 0.5, where the body stands
// at 90 of its 180 degrees and the faces can be swapped unseen. A call during another turn returns
// before it makes a sound, an undo record or a change to the combo.
platform::Routine s_LevelCard::IOpenFromDeck()
{
    Ref<s_LevelCard> self(this);
    auto* deck = Table::Deck();
    if (!deck || deck->isOpenFromDeckAnimationNow) co_return;
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_pickDeck);
    RecordUndo();
    if (auto* game = Table::Game()) {
        // The combo check has to run before the combo is set to 0, or it would see no combo.
        game->CheckForCombo(TEventName::onDeckStartOpening);
        game->combo = 0;
        game->ShowCombo();
    }
    if (auto* level = Table::Level()) level->CheckForSkipedMove();

    isAnimating = true;
    if (s_LevelCard* top = deck->GetTopCard()) UpdateZ(top->z + 1);
    // Counted before this card leaves the deck, so 1 means that this is the last one.
    // ShowCardsLeft below gets the count after it has left.
    if (deck->GetCardsLeft() <= 1)
        if (auto* gui = Table::Gui()) gui->ButtonFade(gui->finishButton, true, 1.5f);
    deck->ReplaceFromDeckToTop(this);
    deck->isOpenFromDeckAnimationNow = true;
    if (auto* game = Table::Game()) game->ShowCardsLeft(deck->GetCardsLeft());

    SetShadow(true);
    Show(backObj, true);
    if (auto* back = backRend.get()) back->SetSortingOrder(100);

    const Quaternion qA = Quaternion::Euler(0, 180, 0);
    const Quaternion qB = Quaternion::Euler(0, 0, 0);
    const Vector3 A = transform().position();
    const Vector3 startScale = transform().localScale();
    const Vector3 midScale = startScale + Vector3{0.1f, 0.1f, 0};
    float offset = 0;
    float t = 0;
    Vector3 C = A;
    const CardFlight::Target place = CardFlight::PilePlace();
    // The cosine is in effect sin(pi * t): the lift is 0 at the start, the full openFromDeckOffset
    // at t = 0.5 and almost 0 at the end. The pile's place is asked again on each step.
    const auto step = [&](Vector3 from, Vector3 to, float s) {
        C = place.Position();
        offset = s_Const::openFromDeckOffset * std::cos(1.57f - 3.14f * t);
        TurnBody(Quaternion::Lerp(qA, qB, t));
        transform().SetPosition(Vector3::Lerp(A, C, t) + Vector3{0, offset, 0});
        transform().SetLocalScale(Vector3::Lerp(from, to, std::clamp(s, 0.0f, 1.0f)));
    };

    while (t < 0.5f) {
        // Each frame covers a share of the way left to 1, so the turn slows down: with a share of
        // 0.1, t goes 0, 0.1, 0.19. The cap makes the first half end exactly at 0.5.
        t = std::min(0.5f, Mathf::Lerp(t, 1, CardFlight::FrameTime() * s_Const::openFromDeckSpeed));
        step(startScale, midScale, 2 * t);
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    TurnBody(qB);
    transform().SetPosition(C + Vector3{0, offset, 0});
    transform().SetLocalScale(midScale);
    status = TCardStatus::DeckOpened;
    SetShadow(false);
    Show(backObj, false);
    Show(frontObj, true);
    Show(frontFxObj, true);
    isTurnedOver = true;

    while (t < 1) {
        const float dt = CardFlight::FrameTime();
        // Lerp alone would only creep towards 1, so a small fixed step is added to end the loop.
        // With dt * speed = 0.1 it is 0.005: from 0.9 t goes to 0.905 and then 0.9145, and from
        // 0.996 it passes 1 and is capped.
        t += dt * s_Const::openFromDeckSpeed * 0.05f;
        t = std::min(1.0f, Mathf::Lerp(t, 1, dt * s_Const::openFromDeckSpeed));
        step(midScale, startScale, 2 * (t - 0.5f));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    TurnBody(qB);
    SettleBody();
    transform().SetPosition(C + Vector3{0, offset, 0});
    transform().SetLocalScale(startScale);
    isAnimating = false;
    if (auto* pile = Table::Deck()) {
        pile->isOpenFromDeckAnimationNow = false;
        pile->SortTopDeck();
    }
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForTurnDeckCard);
    // Counted at landing; IUndoDeckCard takes it back at its own end.
    if (auto* game = Table::Game()) ++game->deckUsing;
}
