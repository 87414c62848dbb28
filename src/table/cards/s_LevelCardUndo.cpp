// s_LevelCard, continued: the flights of undo. A played card back to its place on the table, a
// deck card turned back face down into the deck, a row card back into the wild-card row.
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/cards/CardFlight.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/undo/TUndoMove.h"

#include <algorithm>
#include <cmath>

namespace Mathf = platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

namespace {

// An undo flight in progress holds table play back.
void CountFlight(int iStep)
{
    // A count, not a flag, so when two flights overlap the first to land does not end the hold for
    // the second.
    if (auto* game = Table::Game()) game->undosAnimCount += iStep;
}

// Angles the short way round from 0, so a card lying at 355 degrees turns back 5, not 355.
Vector3 Signed(Vector3 angles)
{
    return {Mathf::DeltaAngle(0, angles.x), Mathf::DeltaAngle(0, angles.y), Mathf::DeltaAngle(0, angles.z)};
}

// The table card a frozen card's copy stands for: the first of its group's list dealt at the
// copy's place, which is the card the copy left behind.
s_LevelCard* FrozenOriginal(const s_LevelCard& iCopy)
{
    const s_Level* level = Table::Level();
    const s_Group* group = level ? level->GetGroup(iCopy.groupIndex) : nullptr;
    if (!group) return nullptr;
    const auto found = std::ranges::find_if(group->cards, [&](const auto& card) {
        // The copy can stand in the same list with the same index, so without the address test the
        // search could return the copy itself.
        return card && card.get() != &iCopy && card->indexInGroup == iCopy.indexInGroup;
    });
    return found != group->cards.end() ? found->get() : nullptr;
}

} // namespace

// Flies a played card back to the place, angles, scale and z of its undo record. An ordinary card
// stays there and the level works out again what can be clicked. A frozen card's copy hands the
// ice back to the table card it came from and is destroyed.
platform::Routine s_LevelCard::IUndoLevelCard(TUndoMove move)
{
    Ref<s_LevelCard> self(this);
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_undoMatch);
    CountFlight(1);
    if (auto* game = Table::Game()) --game->cardsMatched;
    isAnimating = true;
    if (auto* box = collide.get()) box->SetEnabled(false);
    SetShadow(true);
    Show(backObj, false);
    // The card flies far above the open pile's top card and gets its recorded z only on landing.
    if (const s_Deck* deck = Table::Deck())
        if (const s_LevelCard* top = deck->GetTopCard()) UpdateZ(top->z + 500);

    // Kept in a local so that the landing takes the same branch as the start, whatever happens to
    // cardInfo during the flight.
    const bool frozenCopy = cardInfo.freezed;
    const std::vector<Renderer> ice{freezedRend_front, freezedRend_back};
    if (frozenCopy)
        for (const Renderer& part : ice) Show(part, true);
    UpdateBackFx();

    const Vector3 A = transform().position();
    // The turn starts from zero angles, so a recorded 355 degrees is flown as 0 to -5. The
    // callback uses the flight's t as the alpha of the ice, which fades in on the way. It holds
    // frozenCopy and ice by reference, which works because both live in this coroutine until the
    // flight ends.
    co_await CardFlight::Fly(*this, A, CardFlight::Control(A), transform().localScale(), CardFlight::At(move.position),
                             {}, Signed(move.rotation.eulerAngles()), move.scale, [&](float t) {
                                 if (frozenCopy)
                                     for (const Renderer& part : ice)
                                         if (auto* r = part.get()) r->SetAlpha(t);
                             });
    if (!self) co_return;

    isAnimating = false;
    UpdateZ(move.z);
    if (frozenCopy) {
        if (s_LevelCard* original = FrozenOriginal(*this)) {
            // The flag alone does not change the look of the card; UpdateCard has to follow it.
            original->cardInfo.freezed = true;
            original->UpdateCard();
        }
        // The copy leaves its groups before it is destroyed, so the level does not go on listing
        // it. After Destroy no member may be used; CountFlight reaches only the game.
        if (auto* level = Table::Level()) level->RemoveFromGroups(this);
        platform::Destroy(&gameObject());
    } else if (auto* level = Table::Level()) {
        // The covering pass ran while the card flew with its hit area off.
        level->RecalculateClickableObjects(false);
    }
    CountFlight(-1);
}

// Uses its own two-part motion instead of CardFlight, since the faces must change at the half
// turn. The target is the recorded position, fixed for the whole flight, while IOpenFromDeck asks
// for the pile's place on each step.
platform::Routine s_LevelCard::IUndoDeckCard(TUndoMove move)
{
    Ref<s_LevelCard> self(this);
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_undokDeck);
    CountFlight(1);
    isAnimating = true;
    if (auto* box = collide.get()) box->SetEnabled(false);
    // IOpenFromDeck returns at once while this is set, so no card can be turned while this one is
    // on its way back.
    if (auto* deck = Table::Deck()) deck->isOpenFromDeckAnimationNow = true;
    Show(backObj, false);

    // The deck turn run backwards: face up to face down, the pile to the deck.
    const Quaternion qA = Quaternion::Euler(0, 0, 0);
    const Quaternion qB = Quaternion::Euler(0, 180, 0);
    const Vector3 A = transform().position();
    const Vector3 C = move.position;
    const Vector3 startScale = transform().localScale();
    const Vector3 midScale = startScale + Vector3{0.1f, 0.1f, 0};
    float t = 0;
    const auto step = [&](Vector3 from, Vector3 to, float s) {
        TurnBody(Quaternion::Lerp(qA, qB, t));
        const float offset = s_Const::openFromDeckOffset * std::cos(1.57f - 3.14f * t);
        transform().SetPosition(Vector3::Lerp(A, C, t) + Vector3{0, offset, 0});
        transform().SetLocalScale(Vector3::Lerp(from, to, std::clamp(s, 0.0f, 1.0f)));
    };

    while (t < 0.5f) {
        // Not capped at 0.5, unlike the deck turn: from 0.45 a share of 0.2 gives 0.56. The scale
        // factor is then 1.12, which the clamp in step cuts to 1, and the second half goes on from
        // 0.56.
        t = Mathf::Lerp(t, 1, CardFlight::FrameTime() * s_Const::openFromDeckSpeed);
        step(startScale, midScale, 2 * t);
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    status = TCardStatus::DeckClosed;
    // This card must have left the pile by now. If it were still the top card, its DeckClosed
    // would be overwritten here.
    if (auto* deck = Table::Deck())
        if (s_LevelCard* top = deck->GetTopCard()) top->status = TCardStatus::DeckOpened;
    Show(backObj, true);
    if (auto* back = backRend.get()) back->SetSortingOrder(100);
    Show(frontObj, false);
    Show(frontFxObj, false);
    isTurnedOver = false;
    // The z has to be set first, because the shadow test on the next line reads it.
    UpdateZ(move.z);
    SetShadow(z < s_Deck::kStackFrom);

    while (t < 1) {
        const float dt = CardFlight::FrameTime();
        // The fixed extra step lets t reach 1, which the easing alone would only approach.
        t += dt * s_Const::openFromDeckSpeed * 0.05f;
        t = std::min(1.0f, Mathf::Lerp(t, 1, dt * s_Const::openFromDeckSpeed));
        step(midScale, startScale, 2 * (t - 0.5f));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    TurnBody(qB);
    SettleBody();
    // Set without the lift, which the rounded constants in step leave slightly above 0 at t = 1.
    transform().SetPosition(C);
    transform().SetLocalScale(startScale);
    isAnimating = false;
    CountFlight(-1);
    if (auto* deck = Table::Deck()) {
        deck->isOpenFromDeckAnimationNow = false;
        deck->SortTopDeck();
        deck->SortDeckCards();
    }
    // Pairs with the count that IOpenFromDeck adds when its card lands.
    if (auto* game = Table::Game()) --game->deckUsing;
}

// Flies a card from the pile back into the wild-card row. The target place and angles come from
// the caller, and of the record only the scale is used. The routine does not add the card to the
// row or set its status, so whoever starts it must see to both.
platform::Routine s_LevelCard::IUndoWildCard(TUndoMove move, Vector3 lastPos, Vector3 lastRot)
{
    Ref<s_LevelCard> self(this);
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_undoWild);
    CountFlight(1);
    if (auto* row = Table::Row()) row->isWildAnimationNow = true;
    // Takes back the joker count of IClickWildCard. Other numbers leave the data null, and so does
    // a profile without current data.
    if (TDifficultyData* data = cardInfo.number == 15 ? s_Player::CurrentData() : nullptr) --data->jokerUsed;
    isAnimating = true;
    if (auto* box = collide.get()) box->SetEnabled(false);
    SetShadow(false);
    Show(backObj, false);

    const Vector3 A = transform().position();
    co_await CardFlight::Fly(*this, A, CardFlight::Control(A), transform().localScale(), CardFlight::At(lastPos), {},
                             lastRot, move.scale);
    if (!self) co_return;

    isAnimating = false;
    // The index comes from the row as it is at landing, and the animation flag falls only after
    // the card has its index and can be clicked.
    if (auto* row = Table::Row()) UpdateWildIndex(row->GetLastIndex());
    SetClickable(true);
    if (auto* row = Table::Row()) row->isWildAnimationNow = false;
    CountFlight(-1);
}
