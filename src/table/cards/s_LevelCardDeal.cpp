// s_LevelCard, continued: the animations of the deal, the deck and the row. Table cards fly in
// and fall away at the end, deck and open-pile cards land, row cards arrive and close up.
#include "table/cards/s_LevelCard.h"

#include "core/F.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/CardFlight.h"
#include "table/deck/s_Deck.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"

#include <algorithm>

using platform::Quaternion;
using platform::Random;
using platform::Time;
using platform::Vector3;
using platform::Mathf::Lerp;

namespace {

// An angle about the view axis in -180..180.
float Signed(float degrees)
{
    // 350 becomes -10, so a blend from 30 passes through 0 instead of climbing 320 degrees the
    // long way round.
    return degrees > 180 ? degrees - 360 : degrees;
}

// Deal start angles: tumbling about x and z, flat about y.
Vector3 TumbleAngles()
{
    const float x = Random::Range(-360.0f, -180.0f);
    const float z = Random::Range(-360.0f, -180.0f);
    return {x, 0, z};
}

// The counterpart of CountStarted: a dealt card is counted before its delay, so cards still
// waiting their turn are included, and counted off when it has landed.
void CountLanded()
{
    if (auto* game = Table::Game()) game->DecreaseStartAnimCardsCount();
}

void CountStarted()
{
    if (auto* level = Table::Level()) ++level->startAnimCardsCount;
}

} // namespace

platform::Routine s_LevelCard::IStartAnimation(float iDelay, Vector3 startFrom)
{
    Ref<s_LevelCard> self(this);
    CountStarted();
    isAnimating = true;
    // The same sideways offset moves the start and then bends the path further. With startFrom.x
    // and startPos.x both 0 and b = 4, A.x is 4 and B.x is 2 + 4 = 6. The negative c pulls the
    // control point below the middle, so the path sags.
    const int b = Random::Range(-7, 7);
    const float c = Random::Range(-5.0f, -1.5f);
    const Vector3 A = startFrom + Vector3{static_cast<float>(b), 0, 0};
    const Vector3 C = startPos;
    const Vector3 B = (A + C) / 2 + Vector3{static_cast<float>(b), c, 0};
    // The resting angles have to be read before the tumbling start angles overwrite them below.
    const Vector3 endAngles = transform().localEulerAngles();
    const Vector3 startAngles = TumbleAngles();
    transform().SetPosition(A);
    transform().SetLocalEulerAngles(startAngles);

    co_await CardFlight::Delay(iDelay);
    float t = 0;
    // Testing self here covers the delay above as well as each frame's wait, so no member is
    // touched once the card is gone.
    while (self) {
        const float dt = CardFlight::FrameTime();
        // A small steady step plus an ease-out. With dt * speed = 0.1, t goes from 0 to 0.0025 and
        // then a tenth of the remaining way, to about 0.102. The Lerp alone would creep towards 1
        // without arriving; the steady step makes the loop end.
        t += dt * s_Const::startAnimCardSpeed * 0.025f;
        t = std::min(1.0f, Lerp(t, 1, dt * s_Const::startAnimCardSpeed));
        transform().SetPosition(F::AS_BezierCurve(A, B, C, t));
        // The angles are blended as plain numbers, so a start of -300 really turns the card
        // through all those degrees. A shortest-path rotation would lose most of the tumble.
        transform().SetLocalEulerAngles(Vector3::Lerp(startAngles, endAngles, t));
        UpdateShadowed();
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    // The loop ends either on arrival or because the card is gone; only an arrived card may be
    // counted as landed.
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
    // The control point lies 5 to 7 above the start, so the card hops up before it drops.
    const Vector3 B{(A.x + C.x) / 2, A.y + Random::Range(5.0f, 7.0f), 0};

    co_await CardFlight::Delay(iDelay);
    float speed = 1;
    float t = 0;
    while (self) {
        const float dt = CardFlight::FrameTime();
        // The speed factor climbs from 1 to 2 in about a second and then holds, so the fall
        // gathers pace instead of easing out like the deal.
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
    // Sets the side that matches the status before the resting angles are read further down.
    RotateInstant(status, false);
    const Vector3 A = startFrom;
    // Positions here are local, so the flight ends at startLocalPos, where the table deal uses the
    // world position startPos.
    const Vector3 C = startLocalPos;
    const float bx = Random::Range(3.0f, 6.0f);
    const float by = Random::Range(1.5f, 4.0f);
    const Vector3 B = (A + C) / 2 + Vector3{bx, by, 0};
    const Vector3 endAngles = transform().localEulerAngles();
    const Vector3 startAngles = TumbleAngles();
    transform().SetLocalPosition(A);
    transform().SetLocalEulerAngles(startAngles);

    co_await CardFlight::Delay(iDelay);
    float t = 0;
    while (self) {
        const float dt = CardFlight::FrameTime();
        t += dt * iSpeed * 0.025f;
        t = std::min(1.0f, Lerp(t, 1, dt * iSpeed));
        transform().SetLocalPosition(F::AS_BezierCurve(A, B, C, t));
        transform().SetLocalEulerAngles(Vector3::Lerp(startAngles, endAngles, t));
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    if (!self) co_return;
    isAnimating = false;
    CountLanded();
    auto* game = Table::Game();
    if (auto* deck = Table::Deck(); game && deck) {
        // The caption counts the deck; the first target lands too but is no longer in it.
        if (status == TCardStatus::DeckClosed) game->ShowCardsLeft(++deck->startCardsLeftCount);
        // Stays the last step, since hiding a card can end a routine that the card itself runs.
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
    // At 90 degrees about y the card is edge-on and cannot be seen, so it can appear at iStartPos
    // without a jump.
    transform().SetLocalEulerAngles({angles.x, 90, 30});
    transform().SetLocalPosition(iStartPos);

    float t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        transform().SetLocalEulerAngles(
            {angles.x, Lerp(90, 0, std::min(1.0f, platform::Mathf::SmoothStep(0, 1, t))), 30});
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    // The second leg: the first only turned the card to face the viewer on the spot, this one
    // moves it and straightens its tilt from 30 to the resting angle. At speed 1.5 each leg takes
    // about 0.67 seconds.
    t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        const float a = std::min(1.0f, platform::Mathf::SmoothStep(0, 1, t));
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
    // Clicks stay off while the card slides and come back on arrival.
    SetClickable(false);
    isAnimating = true;
    const Vector3 fromPos = transform().localPosition();
    const Vector3 angles = transform().localEulerAngles();
    const float fromAngle = Signed(angles.z);
    // Only the z angle of newRot is used. With both ends signed, going from 350 to 10 is a turn
    // from -10 to 10, 20 degrees instead of 340.
    const float toAngle = Signed(newRot.z);

    float t = 0;
    while (self) {
        t = std::min(1.0f, t + Time::deltaTime() * speed);
        const float a = std::min(1.0f, platform::Mathf::SmoothStep(0, 1, t));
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
    auto* deck = Table::Deck();
    if (!deck) return;
    // Comes before the placing below, so that the rotation and position set there are the ones
    // that stay.
    deck->ReplaceFromDeckToTop(this);
    transform().SetLocalRotation(Quaternion::identity());
    if (auto* place = deck->topCardPlace.get()) transform().SetPosition(place->position());
    status = TCardStatus::DeckOpened;
    SetShadow(false);
    ShowFace(true);
    // No flight follows here, so the flag is cleared at once.
    deck->isOpenFromDeckAnimationNow = false;
    deck->SortTopDeck();
}
