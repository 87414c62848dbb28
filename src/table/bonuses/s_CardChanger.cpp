/*
 * Flies the changer's spark to the open pile and rewrites the card lying there. IMove holds the
 * input and counts the effect into the shared distortion count, follows a curve, calls ChangeCard
 * for the pile's top card, then fades the ring and waits for the trail to die. Only after that are
 * the count and the input given back and the object destroyed.
 */
#include "table/bonuses/s_CardChanger.h"

#include "core/F.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/bonuses/BonusInput.h"
#include "table/bonuses/BonusTemplates.h"
#include "table/bonuses/s_DisplacementCamera.h"
#include "table/cards/CardFlight.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/deck/s_Deck.h"
#include "table/level/s_Level.h"
#include "table/undo/s_Undo.h"

#include <algorithm>

using platform::Time;
using platform::Vector3;

namespace {
// The joker the upgraded changer makes.
constexpr int kJoker = 15;
} // namespace

void s_CardChanger::StartMoving(Vector3 iA)
{
    StartRoutine(IMove(iA));
}

void s_CardChanger::ChangeCard(s_LevelCard& iTarget)
{
    iTarget.status = TCardStatus::DeckOpened;
    // The undo entry is made while the card still has its old number, suit and kind, so it has to
    // stay ahead of the changes below.
    if (s_Undo* undo = Table::Undo()) undo->Add(&iTarget, nullptr, static_cast<int>(TBonus::CardChanger));
    // Ice is not the changer's to take: the card keeps it through the redraw.
    const bool freezed = iTarget.cardInfo.freezed;
    // The flag is off only while UpdateCard runs and is put back afterwards, so the redraw treats
    // the card as unfrozen without the ice being lost.
    iTarget.cardInfo.freezed = false;
    s_Level* level = Table::Level();
    // Without a level there is nothing to match against, and the card keeps its number.
    iTarget.cardInfo.number = level ? level->GetRandomProperNum() : iTarget.cardInfo.number;
    iTarget.cardInfo.suit = platform::Random::Range(0, 4);
    if (s_Player::GetUpgradeLevel(UnlockOf(TBonus::CardChanger)) > 1) {
        // From the second upgrade level on, the joker replaces the number just drawn, while the
        // drawn suit stays.
        iTarget.cardInfo.number = kJoker;
        iTarget.cardInfo.kind = TCardKind::Wild;
    }
    iTarget.UpdateCard();
    iTarget.cardInfo.freezed = freezed;
    if (auto* templates = s_Templates::instance.get())
        if (auto* burst = s_Templates::SpawnEffect(templates->pEffects.pCardChangerExplosion, iTarget.transform(),
                                                   kBonusEffectOrder))
            burst->SetName("expObj");
}

platform::Routine s_CardChanger::IMove(Vector3 iA)
{
    BonusInput::Hold();
    ++s_DisplacementCamera::displacementsCount;
    platform::SpriteRenderer* disp = dispRend.get();
    if (disp) disp->gameObject().SetActive(!s_Common::lowQuality);

    const Vector3 A = iA;
    // Read once, so the spark keeps to the place the pile had at launch.
    const Vector3 C = CardFlight::PilePlace().Position();
    // The control point is the midpoint moved 1 left and 4.5 up. From (0, 0) to (4, 0) it is (1,
    // 4.5), and the curve itself passes at half that height.
    const Vector3 B = (A + C) * 0.5f + Vector3{-1, 4.5f, 0};
    for (float t = 0; t < 1;) {
        // 1.25 per second makes a flight of 0.8 seconds.
        t = std::min(1.0f, t + 1.25f * Time::deltaTime());
        transform().SetPosition(F::AS_BezierCurve(A, B, C, t));
        co_await platform::NextFrame{};
    }
    // The top card is asked for on arrival, not at launch. With an empty pile the spark just fades
    // out.
    if (s_Deck* deck = Table::Deck())
        if (s_LevelCard* top = deck->GetTopCard()) ChangeCard(*top);

    if (auto* particles = fx.get()) particles->Stop();
    if (disp) {
        const platform::Color colour = disp->color();
        const Vector3 scale = disp->transform().localScale();
        for (float t = 1; t > 0;) {
            // Here t runs down from 1, so it serves directly as the fade, while the growth uses 1
            // - t. The fade takes about 0.74 seconds.
            t = std::max(0.0f, t - 1.35f * Time::deltaTime());
            disp->SetAlpha(colour.a * t);
            const float grow = 1.5f * (1 - t);
            disp->transform().SetLocalScale({scale.x + grow, scale.y + grow, scale.z});
            co_await platform::NextFrame{};
        }
    }
    while (fx && fx->IsAlive()) co_await platform::NextFrame{};
    --s_DisplacementCamera::displacementsCount;
    BonusInput::Release();
    platform::Destroy(&gameObject());
}
