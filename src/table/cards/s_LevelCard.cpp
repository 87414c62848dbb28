#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/bonuses/s_Asteroid.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/panel/s_Gui.h"
#include "table/undo/s_Undo.h"

#include <algorithm>
#include <cmath>

using platform::Quaternion;
using platform::Random;
using platform::Time;
using platform::Vector3;

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float SmoothStep01(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// An angle about the view axis in -180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

Vector3 LerpAngles(Vector3 from, Vector3 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

// Deal start angles: tumbling about x and z, flat about y.
Vector3 TumbleAngles()
{
    const float x = Random::Range(-360.0f, -180.0f);
    const float z = Random::Range(-360.0f, -180.0f);
    return {x, 0, z};
}

// Waits this much scaled time, frame by frame.
platform::Routine Delay(float seconds)
{
    for (float waited = 0; waited < seconds; waited += Time::deltaTime()) co_await platform::NextFrame{};
}

void CountLanded()
{
    if (auto* game = s_Game::instance.get()) game->DecreaseStartAnimCardsCount();
}

void CountStarted()
{
    if (auto* level = s_Level::instance.get()) ++level->startAnimCardsCount;
}

} // namespace

void s_LevelCard::SetClickable(bool value)
{
    clickable = value;
    if (auto* box = collide.get()) box->SetEnabled(value);
}

void s_LevelCard::OnOver()
{
    isLightingOn = true;
    lightOnLevel = std::min(1.0f, lightOnLevel + Time::deltaTime() * (s_Const::cardLightOnSpeed + s_Const::cardLightOutSpeed));
    if (auto* light = lightOnRend.get()) {
        light->SetAlpha(lightOnLevel);
        light->gameObject().SetActive(true);
    }
}

void s_LevelCard::OnOverWild()
{
    isWildChosen = true;
    wildOffsetLevel = std::min(1.0f, wildOffsetLevel + Time::deltaTime() * s_Const::wildCard_OnOverSpeed);
    ApplyWildLift();
}

void s_LevelCard::ApplyWildLift()
{
    if (auto* body = cardTr.get())
        body->SetLocalPosition(cardTr_startPosLocal + Vector3{0, SmoothStep01(wildOffsetLevel) * s_Const::wildCard_offset, 0});
}

void s_LevelCard::Update()
{
    const float dt = Time::deltaTime();
    if (isLightingOn) {
        lightOnLevel -= dt * s_Const::cardLightOutSpeed;
        if (lightOnLevel <= 0) {
            lightOnLevel = 0;
            isLightingOn = false;
            if (auto* light = lightOnRend.get()) light->gameObject().SetActive(false);
        }
        if (auto* light = lightOnRend.get()) light->SetAlpha(lightOnLevel);
    }
    if (isWildChosen) {
        wildOffsetLevel -= dt * s_Const::wildCard_OnOverSpeed * 0.5f;
        if (wildOffsetLevel <= 0) {
            wildOffsetLevel = 0;
            isWildChosen = false;
        }
        ApplyWildLift();
    }
}

void s_LevelCard::LateUpdate()
{
    // The highlight and the lift rise under the pointer and fall away each frame; frames are
    // needed only while they still move, so a card lit under a resting pointer lets the loop
    // sleep. Less than half an alpha step a frame is still.
    constexpr float still = 0.5f / 255;
    KeepAwake(std::abs(lightOnLevel - lastLightLevel) > still || std::abs(wildOffsetLevel - lastWildLevel) > still);
    lastLightLevel = lightOnLevel;
    lastWildLevel = wildOffsetLevel;
}

void s_LevelCard::UpdateBackFx()
{
    auto* glow = backLightFx.get();
    if (!glow) return;
    if (auto* level = s_Level::instance.get()) {
        const bool hidden = (mana <= 0 && money <= 0) || s_Player::ThisCardWasMatched(level->level, groupIndex, index);
        glow->gameObject().SetActive(!hidden);
    }
    if (mana > 0)
        glow->SetColor(backManaLight);
    else if (money > 0)
        glow->SetColor(backCoinsLight);
}

void s_LevelCard::SaveStartPos()
{
    startPos = transform().position();
    startLocalPos = transform().localPosition();
}

void s_LevelCard::SaveCardTrStartPosLocal()
{
    if (auto* body = cardTr.get()) cardTr_startPosLocal = body->localPosition();
}

void s_LevelCard::RemoveNullLinks()
{
    std::erase_if(blockLinks, [](const Ref<s_LevelCard>& link) { return !link; });
}

void s_LevelCard::AddBlockLink(s_LevelCard* iBlockLink)
{
    RemoveNullLinks();
    blockLinks.emplace_back(iBlockLink);
}

s_LevelCard* s_LevelCard::GetBlockLink()
{
    RemoveNullLinks();
    for (const auto& link : blockLinks) {
        s_LevelCard* card = link.get();
        if (card->gameObject().activeSelf() &&
            (card->status == TCardStatus::Closed || card->status == TCardStatus::Opened))
            return card;
    }
    return nullptr;
}

bool s_LevelCard::isBlocked()
{
    return GetBlockLink() != nullptr;
}

bool s_LevelCard::isArmored() const
{
    const TArmor& a = cardInfo.armor;
    auto* armor = armorObj.get();
    return armor && armor->activeSelf() && (a.spades || a.clubs || a.diamonds || a.hearts);
}

bool s_LevelCard::isAvaliable(bool excludeLock)
{
    const TCardInfo& c = cardInfo;
    return !isAnimating && !isBlocked() && !isRotating && c.blocked <= 0 && c.tied <= 0 && c.wall <= 0 &&
           (excludeLock || c.locked <= 0) && !isArmored() && !c.wrapped && c.rooted <= 0 && c.misted <= 0 &&
           !c.burned && isTurnedOver;
}

void s_LevelCard::InitializeLevelCard()
{
    const platform::Color clear{1, 1, 1, 0};
    const auto fadeOut = [&](const Renderer& overlay) {
        if (auto* r = overlay.get()) r->SetColor(clear);
    };
    if (cardInfo.wrapped) fadeOut(webRend);
    if (cardInfo.rooted > 0) fadeOut(rootedRend);
    if (cardInfo.misted > 0) {
        fadeOut(mistRend_front);
        fadeOut(mistRend_back);
    }
}

platform::Routine s_LevelCard::IStartAnimation(float iDelay, Vector3 startFrom)
{
    Ref<s_LevelCard> self(this);
    CountStarted();
    isAnimating = true;
    const int b = Random::Range(-7, 7);
    const float c = Random::Range(-5.0f, -1.5f);
    const Vector3 A = startFrom + Vector3{static_cast<float>(b), 0, 0};
    const Vector3 C = startPos;
    const Vector3 B = (A + C) / 2 + Vector3{static_cast<float>(b), c, 0};
    const Vector3 endAngles = transform().localEulerAngles();
    const Vector3 startAngles = TumbleAngles();
    transform().SetPosition(A);
    transform().SetLocalEulerAngles(startAngles);

    co_await Delay(iDelay);
    float t = 0;
    while (self) {
        const float dt = Time::deltaTime();
        t += dt * s_Const::startAnimCardSpeed * 0.025f;
        t = std::min(1.0f, Lerp(t, 1, dt * s_Const::startAnimCardSpeed));
        transform().SetPosition(F::AS_BezierCurve(A, B, C, t));
        transform().SetLocalEulerAngles(LerpAngles(startAngles, endAngles, t));
        UpdateShadowed();
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!self) co_return;
    isAnimating = false;
    CountLanded();
}

platform::Routine s_LevelCard::IFinishAnimation(float iDelay)
{
    Ref<s_LevelCard> self(this);
    isAnimating = true;
    const Vector3 A = transform().position();
    const Vector3 C{A.x + Random::Range(-2.0f, 2.0f), -10, A.z};
    const Vector3 B{(A.x + C.x) / 2, A.y + Random::Range(5.0f, 7.0f), 0};

    co_await Delay(iDelay);
    float speed = 1;
    float t = 0;
    while (self) {
        const float dt = Time::deltaTime();
        speed = speed < 2 ? speed + dt : 2;
        t = std::min(1.0f, t + dt * s_Const::finishAnimCardSpeed * speed);
        transform().SetPosition(F::AS_BezierCurve(A, B, C, t));
        transform().SetLocalRotation(transform().localRotation() * Quaternion::Euler(0, 0, dt * 150));
        UpdateShadowed();
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (self) isAnimating = false;
}

platform::Routine s_LevelCard::IStartDeckAnim(float iDelay, Vector3 startFrom, float iSpeed)
{
    Ref<s_LevelCard> self(this);
    CountStarted();
    isAnimating = true;
    RotateInstant(status, false);
    const Vector3 A = startFrom;
    const Vector3 C = startLocalPos;
    const float bx = Random::Range(3.0f, 6.0f);
    const float by = Random::Range(1.5f, 4.0f);
    const Vector3 B = (A + C) / 2 + Vector3{bx, by, 0};
    const Vector3 endAngles = transform().localEulerAngles();
    const Vector3 startAngles = TumbleAngles();
    transform().SetLocalPosition(A);
    transform().SetLocalEulerAngles(startAngles);

    co_await Delay(iDelay);
    float t = 0;
    while (self) {
        const float dt = Time::deltaTime();
        t += dt * iSpeed * 0.025f;
        t = std::min(1.0f, Lerp(t, 1, dt * iSpeed));
        transform().SetLocalPosition(F::AS_BezierCurve(A, B, C, t));
        transform().SetLocalEulerAngles(LerpAngles(startAngles, endAngles, t));
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!self) co_return;
    isAnimating = false;
    CountLanded();
    auto* game = s_Game::instance.get();
    if (auto* deck = game ? game->sDeck.get() : nullptr) {
        ++deck->startCardsLeftCount;
        game->ShowCardsLeft(deck->startCardsLeftCount);
        gameObject().SetActive(s_Deck::ShownInDeck(z, deck->GetCardsLeft()));
    }
}

platform::Routine s_LevelCard::IStartWildAnim(Vector3 iStartPos, Vector3 newPos)
{
    constexpr float speed = 1.5f;
    Ref<s_LevelCard> self(this);
    isAnimating = true;
    const Vector3 angles = transform().localEulerAngles();
    const float rest = Signed(angles.z);
    transform().SetLocalEulerAngles({angles.x, 90, 30});
    transform().SetLocalPosition(iStartPos);

    float t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        transform().SetLocalEulerAngles({angles.x, Lerp(90, 0, std::min(1.0f, SmoothStep01(t))), 30});
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        const float a = std::min(1.0f, SmoothStep01(t));
        transform().SetLocalEulerAngles({angles.x, 0, Lerp(30, rest, a)});
        transform().SetLocalPosition(Vector3::Lerp(iStartPos, newPos, a));
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!self) co_return;
    SetClickable(true);
    isAnimating = false;
}

platform::Routine s_LevelCard::IGroupWildAnim(Vector3 newPos, Vector3 newRot)
{
    constexpr float speed = 1.5f;
    Ref<s_LevelCard> self(this);
    SetClickable(false);
    isAnimating = true;
    const Vector3 fromPos = transform().localPosition();
    const Vector3 angles = transform().localEulerAngles();
    const float fromAngle = Signed(angles.z);
    const float toAngle = Signed(newRot.z);

    float t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        const float a = std::min(1.0f, SmoothStep01(t));
        transform().SetLocalPosition(Vector3::Lerp(fromPos, newPos, a));
        transform().SetLocalEulerAngles({angles.x, angles.y, Lerp(fromAngle, toAngle, a)});
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!self) co_return;
    SetClickable(true);
    isAnimating = false;
}

void s_LevelCard::OpenFromDeckInstant()
{
    auto* game = s_Game::instance.get();
    auto* deck = game ? game->sDeck.get() : nullptr;
    if (!deck) return;
    deck->ReplaceFromDeckToTop(this);
    transform().SetLocalRotation(Quaternion::identity());
    if (auto* place = deck->topCardPlace.get()) transform().SetPosition(place->position());
    status = TCardStatus::DeckOpened;
    SetShadow(false);
    ShowFace(true);
    deck->isOpenFromDeckAnimationNow = false;
    deck->SortTopDeck();
}

// --- One move: click, match, wild cards, deck turn ---

namespace {

s_Game* Game() { return s_Game::instance.get(); }
s_Deck* Deck()
{
    auto* game = Game();
    return game ? game->sDeck.get() : nullptr;
}
s_WildCards* Row()
{
    auto* game = Game();
    return game ? game->sWildCards.get() : nullptr;
}
s_Gui* Gui()
{
    auto* game = Game();
    return game ? game->sGui.get() : nullptr;
}

void ResetMoveTimer() { s_Player::time = s_Const::moveTime; }

void ShowCombo()
{
    auto* game = Game();
    auto* gui = Gui();
    if (game && gui) gui->ShowCombo(game->combo);
}

// A table card started matching, or a hammer was clicked: the combo grows, and the best combo
// follows it.
void RaiseCombo()
{
    auto* game = Game();
    if (!game) return;
    ++game->combo;
    if (game->combo > s_Player::saveData.maxCombo) {
        s_Player::saveData.maxCombo = game->combo;
        s_Awards::CheckForNewAwards();
    }
    ShowCombo();
}

template <class Counter>
void Count(Counter counter)
{
    if (auto* data = s_Player::CurrentData()) {
        ++(data->*counter);
        s_Awards::CheckForNewAwards();
    }
}

void MarkMatched(const s_LevelCard& card)
{
    if (auto* level = s_Level::instance.get()) s_Player::SaveMatchedCardGroupMaxCompleted(level->level, card.groupIndex, card.index);
}

void RecordUndo(s_LevelCard* card)
{
    auto* game = Game();
    if (auto* undo = game ? game->sUndo.get() : nullptr) undo->Add(card, nullptr, -1);
}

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
    case TCardKind::Lamp:
        return true;
    default:
        return false;
    }
}

TPickedObject Held() { return s_Cursor::GetPickedObjectStatus(); }

bool Allowed(TTutorialAction action, s_LevelCard* card) { return s_Tutorial::CheckForTutorialAction(action, card); }

void Report(TTutorialAction action) { s_Tutorial::CheckForTutorialAction(action); }

void ShowPart(const s_Card::Object& part, bool shown)
{
    if (auto* object = part.get()) object->SetActive(shown);
}
void ShowPart(const s_Card::Renderer& part, bool shown)
{
    if (auto* r = part.get()) r->gameObject().SetActive(shown);
}

// A shared easing curve of the common object; a screen without one eases with the given curve.
float CommonCurve(std::size_t index, float t, float (*fallback)(float))
{
    if (const auto* common = s_Common::instance; common && index < common->curves.size())
        return common->curves[index].Evaluate(t);
    return fallback(t);
}

// Up and back down again: the shape of the wild card's swell while it straightens.
float Pulse(float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * platform::Mathf::kPi); }

// The common step of every match flight: a quick start that slows into the target.
float FlightStep(float t, float dt)
{
    t += dt * s_Const::matchLevelCardSpeed * 0.1f;
    return std::min(1.0f, Lerp(t, 1, dt * s_Const::matchLevelCardSpeed));
}

Vector3 FlightControl(Vector3 A)
{
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(2.5f, 3.5f);
    return A + Vector3{x, y, 0};
}

// Cards rest on the open pile and in the row at the size the deck builds them, so a flight
// there ends at that size.
constexpr Vector3 kFlightEndScale{1, 1, 1};

// An effect at the card's place, drawn at this order; a catalogue without it shows nothing.
void SpawnEffect(const platform::Template& effect, const platform::Transform& at, int sortingOrder)
{
    if (!effect) return;
    platform::GameObject* object = platform::Instantiate(effect, at.position(), at.rotation());
    if (auto* sorting = object ? object->GetComponent<platform::SortingGroup>() : nullptr)
        sorting->SetSortingOrder(sortingOrder);
}

} // namespace

template <class Target, class Angles>
platform::Routine s_LevelCard::IFlight(Vector3 A, Vector3 B, Vector3 startScale, Target target, Angles angles)
{
    Ref<s_LevelCard> self(this);
    float t = 0;
    while (t < 1) {
        t = FlightStep(t, Time::deltaTime());
        transform().SetPosition(F::AS_BezierCurve(A, B, target(), t));
        transform().SetEulerAngles(angles(t) + Vector3{0, 0, t * 360});
        const float k = s_Const::matchLevelCardScale * std::cos(1.57f - 3.14f * t);
        transform().SetLocalScale(Vector3::Lerp(startScale, kFlightEndScale, t) + Vector3{k, k, 0});
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
}

namespace {

// Where a card flying to the open pile lands, followed while it flies.
auto PilePlace()
{
    return [] {
        auto* deck = Deck();
        auto* place = deck ? deck->topCardPlace.get() : nullptr;
        return place ? place->position() : Vector3{};
    };
}

auto Upright()
{
    return [](float) { return Vector3{}; };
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

bool s_LevelCard::OnClick()
{
    if (!Allowed(TTutorialAction::CardClick, this) && !Allowed(TTutorialAction::WildCardClick, this)) return false;

    const TCardInfo& info = cardInfo;
    const bool free = FreeOfObstacles(info);
    const bool tool = IsToolKind(info.kind);
    if (tool && free && !isAnimating) {
        if (auto* cursor = s_Cursor::instance.get()) cursor->Pick(this);
        return true;
    }

    auto* game = Game();
    const TPickedObject held = Held();
    if (!isAnimating && !isRotating && free && !isArmored() && !tool && held == TPickedObject::None &&
        (!game || game->undosAnimCount <= 0)) {
        if (status == TCardStatus::WildInDeck) {
            StartRoutine(IClickWildCard());
            if (auto* row = Row()) row->GroupCardsLeft();
            return true;
        }
        auto* deck = Deck();
        s_LevelCard* top = deck ? deck->GetTopCard() : nullptr;
        if (!top) return false;
        if (info.kind == TCardKind::Hummer) {
            RaiseCombo();
            InstantKill();
            Match(true, false, true);
            return true;
        }
        if (!game || !game->CompareCards(this, top)) {
            StartRoutine(IFailAnim());
            return false;
        }
        if (info.freezed) {
            if (s_LevelCard* copy = MakeFrozenCopy()) copy->StartRoutine(copy->IMatchLevelCard());
            cardInfo.freezed = false;
            Count(&TDifficultyData::cardsUnfreezed);
            UpdateCard();
        } else {
            StartRoutine(IMatchLevelCard());
        }
        if (auto* level = s_Level::instance.get()) level->RecalculateClickableObjects(false);
        return true;
    }

    if (free && held == TPickedObject::None) return false;

    auto* cursor = s_Cursor::instance.get();
    switch (held) {
    case TPickedObject::Asteroid:
        if (isAvaliable(false) &&
            (info.kind == TCardKind::Default || info.kind == TCardKind::Axe || info.kind == TCardKind::Scissors)) {
            LaunchAsteroid(*this);
            if (cursor) cursor->UnPick(false);
            if (auto* data = s_Player::CurrentData(); data && data->bonuses && data->bonuses->size() > 3)
                (*data->bonuses)[3] = 0;
            return true;
        }
        return false;
    case TPickedObject::Key:
        if (info.locked > 0 && !isAnimating) {
            UnLock();
            if (cursor) cursor->UnPick(false);
            return true;
        }
        break;
    case TPickedObject::Water:
        if (info.burned) {
            BlowOut();
            if (cursor) cursor->UnPick(false);
            return true;
        }
        break;
    default:
        break;
    }
    if (!isAnimating) StartRoutine(IFailAnim());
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
    copy->cardInfo = cardInfo;
    copy->status = status;
    copy->z = z;
    copy->fixedCard = fixedCard;
    copy->forceRotated = forceRotated;
    copy->groupIndex = groupIndex;
    copy->index = index;
    copy->indexInGroup = indexInGroup;
    copy->UpdateCard();
    ShowPart(copy->freezedRend_front, false);
    ShowPart(copy->freezedRend_back, false);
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
    auto* level = s_Level::instance.get();
    auto* game = Game();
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
        if (((left <= 1 && !lastCard) || (left <= 0 && lastCard)) && !cardInfo.freezed) {
            game->updateInput = false;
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
    MarkMatched(*this);
    CollectResources();
    auto* level = s_Level::instance.get();
    if (level) level->RemoveFromGroups(this);
    status = TCardStatus::DeckOpened;
    gameObject().SetActive(false);
    if (level) {
        level->RecalculateClickableObjects(false);
        level->CollectAllOpenedWildCards();
    }
    if (auto* deck = Deck()) deck->SortTopDeck();
    if (auto* game = Game()) game->CheckForFinishGame();
}

void s_LevelCard::CollectResources()
{
    // The coins and mana bottles on the card fly with the drops; until then nothing is sent.
}

void s_LevelCard::UnLock()
{
    // Opening a lock belongs to the obstacle rules.
}

void s_LevelCard::BlowOut()
{
    // Putting a fire out belongs to the obstacle rules.
}

platform::Routine s_LevelCard::IMatchLevelCard()
{
    Ref<s_LevelCard> self(this);
    ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_match);
    const bool frozenCopy = cardInfo.freezed;
    if (!frozenCopy) MarkMatched(*this);
    RecordUndo(this);
    CollectResources();
    RaiseCombo();
    Match(false, true, true);

    isAnimating = true;
    auto* deck = Deck();
    Ref<s_LevelCard> below(deck ? deck->GetTopCard() : nullptr);
    if (below) UpdateZ(below->z + 500);

    SetShadow(false);
    status = TCardStatus::DeckOpened;
    if (auto* level = s_Level::instance.get()) level->RemoveFromGroups(this);
    if (deck) {
        deck->AddToTop(this);
        transform().SetParent(deck->deckTr.get(), true);
    }
    ShowPart(backObj, false);

    const Vector3 A = transform().position();
    const Vector3 B = FlightControl(A);
    const Vector3 startScale = transform().localScale();
    if (frozenCopy) {
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_freezedCard_destroy);
        if (auto* templates = s_Templates::instance.get())
            SpawnEffect(templates->pEffects.pFreezedExplosion, transform(), z + 1);
        co_await platform::Seconds{0.25f};
        if (!self) co_return;
    }

    co_await IFlight(A, B, startScale, PilePlace(), Upright());
    if (!self) co_return;

    if (below) UpdateZ(below->z + 1);
    if (auto* level = s_Level::instance.get()) level->CollectAllOpenedWildCards();
    isAnimating = false;
    if (auto* pile = Deck()) pile->SortTopDeck();
    SetShadow(false);
    if (auto* game = Game()) game->CheckForFinishGame();
    Report(TTutorialAction::WaitForMatchCard);
    Count(&TDifficultyData::cardsCollected);
}

platform::Routine s_LevelCard::IMatchWildCard()
{
    Ref<s_LevelCard> self(this);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_matchWild);
    auto* row = Row();
    if (row) row->isWildAnimationNow = true;

    MarkMatched(*this);
    ShowCombo();
    auto* game = Game();
    auto* level = s_Level::instance.get();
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
    const Vector3 qB = row ? row->GetLastRotation() : Vector3{};
    const Vector3 C = row ? row->GetLastPosition() : transform().position();

    status = TCardStatus::WildInDeck;
    if (level) level->RemoveFromGroups(this);
    if (row) {
        row->AddToDeck(this);
        transform().SetParent(&row->transform(), true);
    }
    ShowPart(backObj, false);
    const Vector3 A = transform().position();
    const Vector3 B = FlightControl(A);
    const Vector3 startScale = transform().localScale();

    // Straighten with a little swell before the flight.
    float t = 0;
    float angle = startAngles.z;
    while (t < 1) {
        t = std::min(1.0f, t + 1.5f * Time::deltaTime());
        angle = platform::Mathf::LerpAngle(startAngles.z, 0, CommonCurve(0, t, SmoothStep01));
        transform().SetEulerAngles({0, 0, angle});
        const float swell = 0.1f * CommonCurve(1, t, Pulse);
        transform().SetLocalScale(startScale + Vector3{swell, swell, 0});
        co_await platform::NextFrame{};
        if (!self) co_return;
    }

    UpdateZ(500);
    // The angles as set, not as read back, so a turn that ended at 360 is not flown twice.
    const Vector3 qA{0, 0, angle};
    co_await IFlight(A, B, startScale, [C] { return C; }, [qA, qB](float u) { return Vector3::Lerp(qA, qB, u); });
    if (!self) co_return;

    isAnimating = false;
    if (auto* slots = Row()) UpdateWildIndex(slots->GetLastIndex());
    SetClickable(true);
    if (auto* slots = Row()) slots->isWildAnimationNow = false;
    SetShadow(false);
    if (auto* controller = Game()) controller->CheckForFinishGame();
    Report(TTutorialAction::WaitForWildCardMatched);
}

platform::Routine s_LevelCard::IClickWildCard()
{
    Ref<s_LevelCard> self(this);
    ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_pickWild);
    RecordUndo(this);
    if (cardInfo.number == 15) Count(&TDifficultyData::jokerUsed);

    isAnimating = true;
    auto* deck = Deck();
    if (s_LevelCard* top = deck ? deck->GetTopCard() : nullptr) UpdateZ(top->z + 1);
    SetShadow(false);
    if (auto* box = collide.get()) box->SetEnabled(false);
    status = TCardStatus::DeckOpened;
    if (auto* row = Row()) row->RemoveCard(this);
    if (deck) {
        deck->AddToTop(this);
        transform().SetParent(deck->deckTr.get(), true);
    }
    ShowPart(backObj, false);

    const Vector3 A = transform().position();
    co_await IFlight(A, FlightControl(A), transform().localScale(), PilePlace(), Upright());
    if (!self) co_return;

    isAnimating = false;
    if (auto* pile = Deck()) pile->SortTopDeck();
    SetShadow(false);
    Report(TTutorialAction::WaitForWildCardOpened);
}

platform::Routine s_LevelCard::IOpenFromDeck()
{
    Ref<s_LevelCard> self(this);
    auto* deck = Deck();
    if (!deck || deck->isOpenFromDeckAnimationNow) co_return;
    ResetMoveTimer();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_pickDeck);
    RecordUndo(this);
    if (auto* game = Game()) {
        game->CheckForCombo(TEventName::onDeckStartOpening);
        game->combo = 0;
        ShowCombo();
    }
    if (auto* level = s_Level::instance.get()) level->CheckForSkipedMove();

    isAnimating = true;
    if (s_LevelCard* top = deck->GetTopCard()) UpdateZ(top->z + 1);
    if (deck->GetCardsLeft() <= 1)
        if (auto* gui = Gui()) gui->ButtonFade(gui->finishButton, true, 1.5f);
    deck->ReplaceFromDeckToTop(this);
    deck->isOpenFromDeckAnimationNow = true;
    if (auto* game = Game()) game->ShowCardsLeft(deck->GetCardsLeft());

    SetShadow(true);
    ShowPart(backObj, true);
    if (auto* back = backRend.get()) back->SetSortingOrder(100);

    const Quaternion qA = Quaternion::Euler(0, 180, 0);
    const Quaternion qB = Quaternion::Euler(0, 0, 0);
    const Vector3 A = transform().position();
    const Vector3 startScale = transform().localScale();
    const Vector3 midScale = startScale + Vector3{0.1f, 0.1f, 0};
    float offset = 0;
    float t = 0;
    Vector3 C = A;
    const auto place = PilePlace();
    const auto step = [&](Vector3 from, Vector3 to, float s) {
        C = place();
        offset = s_Const::openFromDeckOffset * std::cos(1.57f - 3.14f * t);
        TurnBody(Quaternion::Lerp(qA, qB, t));
        transform().SetPosition(Vector3::Lerp(A, C, t) + Vector3{0, offset, 0});
        transform().SetLocalScale(Vector3::Lerp(from, to, std::clamp(s, 0.0f, 1.0f)));
    };

    while (t < 0.5f) {
        t = std::min(0.5f, Lerp(t, 1, Time::deltaTime() * s_Const::openFromDeckSpeed));
        step(startScale, midScale, 2 * t);
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    TurnBody(qB);
    transform().SetPosition(C + Vector3{0, offset, 0});
    transform().SetLocalScale(midScale);
    status = TCardStatus::DeckOpened;
    SetShadow(false);
    ShowPart(backObj, false);
    ShowPart(frontObj, true);
    ShowPart(frontFxObj, true);
    isTurnedOver = true;

    while (t < 1) {
        const float dt = Time::deltaTime();
        t += dt * s_Const::openFromDeckSpeed * 0.05f;
        t = std::min(1.0f, Lerp(t, 1, dt * s_Const::openFromDeckSpeed));
        step(midScale, startScale, 2 * (t - 0.5f));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    TurnBody(qB);
    SettleBody();
    transform().SetPosition(C + Vector3{0, offset, 0});
    transform().SetLocalScale(startScale);
    isAnimating = false;
    if (auto* pile = Deck()) {
        pile->isOpenFromDeckAnimationNow = false;
        pile->SortTopDeck();
    }
    Report(TTutorialAction::WaitForTurnDeckCard);
    if (auto* game = Game()) ++game->deckUsing;
}

platform::Routine s_LevelCard::IWiggle(float speed)
{
    Ref<s_LevelCard> self(this);
    isAnimating = true;
    const Vector3 r = transform().localEulerAngles();
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + Lerp(speed, 0.1f, t) * Time::deltaTime());
        transform().SetLocalRotation(Quaternion::Euler(r.x, r.y, r.z + 3.4f * std::sin(12.566f * t)));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }
    isAnimating = false;
}

platform::Routine s_LevelCard::IFailAnim()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_fail);
    return IWiggle(4.5f);
}

platform::Routine s_LevelCard::ISkipedAnim(bool doSound)
{
    if (doSound) s_Audio::PlaySfx(s_Audio::Sfx().sfx_skipedMove);
    return IWiggle(4);
}
