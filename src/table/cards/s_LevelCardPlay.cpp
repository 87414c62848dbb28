// s_LevelCard, continued: the rules of one move on a table card. A click, a play onto the open
// pile with its flight, a card leaving the table, an instant removal, and the refused wiggle.
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/bonuses/s_Asteroid.h"
#include "table/cards/CardFlight.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/undo/s_Undo.h"

#include <algorithm>
#include <cmath>

namespace Mathf = platform::Mathf;
using platform::Quaternion;
using platform::Time;
using platform::Vector3;

namespace {

// Looks only at the card's own values. Armour, covering cards and running animations are left to
// the caller, and ice does not count because a frozen card can still be played through a copy.
bool FreeOfObstacles(const TCardInfo& c)
{
    return c.blocked <= 0 && c.tied <= 0 && c.locked <= 0 && c.wall <= 0 && c.rooted <= 0 && c.misted <= 0 &&
           !c.wrapped && !c.burned;
}

// Tools that are picked up with the pointer rather than played.
bool IsToolKind(TCardKind kind)
{
    switch (kind) {
    case TCardKind::Key:
    case TCardKind::Torch:
    case TCardKind::Fire:
    case TCardKind::Water:
    case TCardKind::Scythe:
    case TCardKind::Lamp: return true;
    default: return false;
    }
}

TPickedObject Held()
{
    return s_Cursor::GetPickedObjectStatus();
}

bool Allowed(TTutorialAction action, s_LevelCard* card)
{
    return s_Tutorial::CheckForTutorialAction(action, card);
}

void LaunchAsteroid(s_LevelCard& target)
{
    auto* templates = s_Templates::instance.get();
    if (!templates || !templates->pEffects.pAsteroid) return;
    if (platform::GameObject* object = platform::Instantiate(templates->pEffects.pAsteroid)) {
        object->SetName("asteroid");
        if (auto* asteroid = object->GetComponent<s_Asteroid>()) asteroid->StartFlying(&target);
    }
}

} // namespace

void s_LevelCard::MarkMatched() const
{
    if (auto* level = Table::Level()) s_Player::SaveMatchedCardGroupMaxCompleted(level->level, groupIndex, index);
}

void s_LevelCard::RecordUndo()
{
    if (auto* undo = Table::Undo()) undo->Add(this, nullptr, -1);
}

// Tries the possible uses in order: picking up a tool card, playing the card with an empty
// pointer, then using the held object on it. A click that fits none of them mostly ends in the
// refusal at the bottom.
bool s_LevelCard::OnClick()
{
    if (!Allowed(TTutorialAction::CardClick, this) && !Allowed(TTutorialAction::WildCardClick, this)) return false;

    const TCardInfo& info = cardInfo;
    const bool free = FreeOfObstacles(info);
    const bool tool = IsToolKind(info.kind);
    // Comes before the test of what is held, so a tool card can be picked up even while something
    // else is in hand.
    if (tool && free && !isAnimating) {
        if (auto* cursor = s_Cursor::instance.get()) cursor->Pick(this);
        return true;
    }

    auto* game = Table::Game();
    const TPickedObject held = Held();
    // A play needs an empty pointer and waits until no undo flight is running.
    if (!isAnimating && !isRotating && free && !isArmored() && !tool && held == TPickedObject::None &&
        (!game || game->undosAnimCount <= 0)) {
        if (status == TCardStatus::WildInDeck) {
            StartRoutine(IClickWildCard());
            if (auto* row = Table::Row()) row->GroupCardsLeft();
            return true;
        }
        // A wild card on the table is never played from there: a click collects it into the row.
        if (info.kind == TCardKind::Wild) {
            // Collects the opened wild cards of the whole level, not just this one; the status
            // read afterwards tells whether this card was among them.
            if (auto* level = Table::Level()) level->CollectAllOpenedWildCards();
            return status == TCardStatus::WildInDeck;
        }
        auto* deck = Table::Deck();
        s_LevelCard* top = deck ? deck->GetTopCard() : nullptr;
        if (!top) return false;
        // Needs a pile with a top card, but is not compared with it.
        if (info.kind == TCardKind::Hummer) {
            if (game) game->RaiseCombo();
            InstantKill();
            // InstantKill takes the card out of its group, which is why Match is then told
            // lastCard = true.
            Match(true, false, true);
            return true;
        }
        if (!game || !game->CompareCards(this, top)) {
            StartRoutine(IFailAnim());
            return false;
        }
        // The copy has to be made while freezed is still set: it inherits the flag, and
        // IMatchLevelCard uses that to recognise a frozen copy. The card itself stays on the table
        // without its ice.
        if (info.freezed) {
            if (s_LevelCard* copy = MakeFrozenCopy()) copy->StartRoutine(copy->IMatchLevelCard());
            cardInfo.freezed = false;
            s_Awards::Count(&TDifficultyData::cardsUnfreezed);
            UpdateCard();
        } else {
            StartRoutine(IMatchLevelCard());
        }
        if (auto* level = Table::Level()) level->RecalculateClickableObjects(false);
        return true;
    }

    // A free card that could not be played above, for example because it is armoured or still
    // moving, lets the click pass without a wiggle.
    if (free && held == TPickedObject::None) return false;

    auto* cursor = s_Cursor::instance.get();
    switch (held) {
    case TPickedObject::Asteroid:
        // On an unsuitable card the asteroid stays in hand and there is no wiggle. The bonus
        // progress is reset only once it has been launched.
        if (isAvaliable(false) &&
            (info.kind == TCardKind::Default || info.kind == TCardKind::Axe || info.kind == TCardKind::Scissors)) {
            LaunchAsteroid(*this);
            if (cursor) cursor->UnPick(false);
            if (auto* gui = Table::Gui())
                if (auto* bonus = gui->bonuses[BonusSlot(TBonus::Asteroid)].get()) bonus->ResetProgress();
            return true;
        }
        return false;
    case TPickedObject::Key:
        // isAnimating is set while a lock is opening, so a second key is not spent on the same
        // lock.
        if (info.locked > 0 && !isAnimating) {
            UnLock();
            if (cursor) cursor->UnPick(false);
            return true;
        }
        break;
    case TPickedObject::Water:
        // A fire being put out burns until its clip ends; a second water would be lost on it.
        if (info.burned && !isAnimating) {
            BlowOut();
            if (cursor) cursor->UnPick(false);
            return true;
        }
        break;
    default: break;
    }
    if (!isAnimating) StartRoutine(IFailAnim());
    // UnPick gets true here because the held object was not used; the successful cases above pass
    // false. During a tutorial a refused click leaves it in hand.
    if (Held() != TPickedObject::None && !s_Common::isTutorialNow && cursor) cursor->UnPick(true);
    return false;
}

s_LevelCard* s_LevelCard::MakeFrozenCopy()
{
    auto* templates = s_Templates::instance.get();
    if (!templates) return nullptr;
    platform::GameObject* object = platform::Instantiate(templates->pLevelCard, transform().position(),
                                                         transform().rotation(), transform().parent());
    auto* copy = object ? object->GetComponent<s_LevelCard>() : nullptr;
    if (!copy) return nullptr;
    object->SetName(gameObject().name());
    object->transform().SetLocalScale(transform().localScale());
    // Group and index are copied along with the value, so the copy stands for the same card in its
    // group and in the profile.
    copy->cardInfo = cardInfo;
    copy->status = status;
    copy->z = z;
    copy->fixedCard = fixedCard;
    copy->forceRotated = forceRotated;
    copy->groupIndex = groupIndex;
    copy->index = index;
    copy->indexInGroup = indexInGroup;
    copy->UpdateCard();
    // Has to follow UpdateCard, which draws from the state, and the copied state still says
    // frozen.
    Show(copy->freezedRend_front, false);
    Show(copy->freezedRend_back, false);
    // The copy takes the card's highlight with it and lets it fade.
    copy->isLightingOn = true;
    copy->lightOnLevel = lightOnLevel;
    if (auto* light = copy->lightOnRend.get()) {
        light->SetAlpha(lightOnLevel);
        light->gameObject().SetActive(lightOnLevel > 0);
    }
    return copy;
}

void s_LevelCard::Match(bool lastCard, bool doProgressSuit, bool checkCombo)
{
    auto* level = Table::Level();
    auto* game = Table::Game();
    if (level) {
        switch (cardInfo.kind) {
        case TCardKind::Scissors: level->UnTiedCards(); break;
        case TCardKind::Hummer: level->AttackWallCards(this); break;
        case TCardKind::Axe: level->UnBlockCards(); break;
        default: break;
        }
    }
    if (game) {
        const int left = level ? level->GetLevelCardsLeft() : 0;
        // Without lastCard this card is still counted, so 1 left means it is the final one; with
        // lastCard it is already out, so the limit is 0. A frozen copy does not end the level,
        // since the card it came from stays on the table.
        if (((left <= 1 && !lastCard) || (left <= 0 && lastCard)) && !cardInfo.freezed) {
            game->updateInput = false;
            // The level-end event is raised even when checkCombo is false; that flag only governs
            // the ordinary match event.
            game->CheckForCombo(TEventName::onDeckStartOpening);
        } else if (checkCombo) {
            game->CheckForCombo(TEventName::onLevelCardStartMatching);
        }
        ++game->cardsMatched;
    }
    if (auto* box = collide.get()) box->SetEnabled(false);
    if (game && cardInfo.kind == TCardKind::Default && doProgressSuit) game->ProgressSuit(cardInfo.suit);
}

void s_LevelCard::InstantKill()
{
    LeaveTable();
    AfterLeaving();
}

void s_LevelCard::LeaveTable()
{
    MarkMatched();
    CollectResources();
    if (auto* level = Table::Level()) level->RemoveFromGroups(this);
    // This status stops the card from covering others in GetBlockLink, although it is not added to
    // the open pile here.
    status = TCardStatus::DeckOpened;
    gameObject().SetActive(false);
}

void s_LevelCard::AfterLeaving()
{
    if (auto* level = Table::Level()) {
        level->RecalculateClickableObjects(false);
        level->CollectAllOpenedWildCards();
    }
    if (auto* deck = Table::Deck()) deck->SortTopDeck();
    // Checked last, after the cards freed by this removal have been recalculated and the wild
    // cards collected.
    if (auto* game = Table::Game()) game->CheckForFinishGame();
}

platform::Routine s_LevelCard::IMatchLevelCard()
{
    Ref<s_LevelCard> self(this);
    s_Game::ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_match);
    const bool frozenCopy = cardInfo.freezed;
    // A frozen copy must not mark the card as matched, because the card itself is still to be
    // played.
    if (!frozenCopy) MarkMatched();
    // Has to come before the status, group, parent and z change below, while the card still has
    // its place on the table.
    RecordUndo();
    CollectResources();
    if (auto* game = Table::Game()) game->RaiseCombo();
    // lastCard is false because RemoveFromGroups runs only further down, so the card still counts
    // as one of those left.
    Match(false, true, true);

    isAnimating = true;
    auto* deck = Table::Deck();
    // Read before AddToTop, after which this card would itself be the top one.
    Ref<s_LevelCard> below(deck ? deck->GetTopCard() : nullptr);
    // Lifts the card over the others for the flight. On a pile top with z 12 it flies at 512 and
    // settles at 13 after landing.
    if (below) UpdateZ(below->z + 500);

    SetShadow(false);
    status = TCardStatus::DeckOpened;
    if (auto* level = Table::Level()) level->RemoveFromGroups(this);
    if (deck) {
        deck->AddToTop(this);
        transform().SetParent(deck->deckTr.get(), true);
    }
    Show(backObj, false);

    const Vector3 A = transform().position();
    const Vector3 B = CardFlight::Control(A);
    // Position and scale are read after SetParent, since the local scale depends on the new
    // parent.
    const Vector3 startScale = transform().localScale();
    if (frozenCopy) {
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_freezedCard_destroy);
        if (auto* templates = s_Templates::instance.get())
            s_Templates::SpawnEffect(templates->pEffects.pFreezedExplosion, transform(), z + 1);
        // Gives the ice burst a quarter of a second before the card takes off.
        co_await platform::Seconds{0.25f};
        if (!self) co_return;
    }

    co_await CardFlight::Fly(*this, A, B, startScale, CardFlight::PilePlace());
    if (!self) co_return;

    if (below) UpdateZ(below->z + 1);
    if (auto* level = Table::Level()) level->CollectAllOpenedWildCards();
    // Cleared after landing and before the finish check, so the card no longer counts as moving
    // when that check runs.
    isAnimating = false;
    if (auto* pile = Table::Deck()) pile->SortTopDeck();
    SetShadow(false);
    if (auto* game = Table::Game()) game->CheckForFinishGame();
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForMatchCard);
    s_Awards::Count(&TDifficultyData::cardsCollected);
}

platform::Routine s_LevelCard::IWiggle(float speed)
{
    Ref<s_LevelCard> self(this);
    isAnimating = true;
    const Vector3 r = transform().localEulerAngles();
    float t = 0;
    while (t < 1) {
        // The rate falls from speed towards 0.1 per second as t grows, so the wiggle starts
        // quickly and dies down. It does not reach zero, so t does arrive at 1: after about 0.87
        // seconds for speed 4.5 and 0.95 for speed 4.
        t = std::min(1.0f, t + Mathf::Lerp(speed, 0.1f, t) * Time::deltaTime());
        // 12.566 is about 4 pi, so t from 0 to 1 gives two full swings and ends back at the
        // resting angle r.z. The first peak, 3.4 degrees, comes at t = 0.125.
        transform().SetLocalRotation(Quaternion::Euler(r.x, r.y, r.z + 3.4f * std::sin(12.566f * t)));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    isAnimating = false;
}

platform::Routine s_LevelCard::IFailAnim()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_fail);
    // This function does not wait on anything itself: the sound plays as soon as it is called, and
    // the caller gets IWiggle's routine to run.
    return IWiggle(4.5f);
}

platform::Routine s_LevelCard::ISkipedAnim(bool doSound)
{
    if (doSound) s_Audio::PlaySfx(s_Audio::Sfx().sfx_skipedMove);
    return IWiggle(4);
}
