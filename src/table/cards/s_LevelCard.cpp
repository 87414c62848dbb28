#include "table/cards/s_LevelCard.h"

#include "core/F.h"
#include "core/s_Const.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/deck/s_Deck.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"

#include <algorithm>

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
