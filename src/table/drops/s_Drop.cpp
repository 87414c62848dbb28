#include "table/drops/s_Drop.h"

#include "audio/s_Audio.h"
#include "core/F.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/CardFlight.h"
#include "table/game/s_Game.h"

#include <algorithm>
#include <cmath>

using platform::Time;
using platform::Vector3;

namespace {
// Above every card, flights included, and under the panel's counters.
constexpr int kFlightOrder = 2500;
constexpr Vector3 kEndScale{0.25f, 0.25f, 1};
// The pop takes a fifth of a second and dips the piece by this much.
constexpr float kPopSpeed = 5;
constexpr float kPopDip = 0.15f;
// How much of the speed moves the piece on steadily; the rest eases it into the counter.
constexpr float kLead = 0.25f;
} // namespace

void s_Drop::Collect()
{
    platform::Transform& tr = transform();
    tr.SetPosition(tr.position() + Scatter());
    gameObject().SetActive(true);
    if (auto* game = Table::Game()) {
        ++game->flyingResources;
        tr.SetParent(&game->transform(), true);
    }
    flying = true;
    StartRoutine(IFly());
}

bool s_Drop::Settle()
{
    if (!flying) return false;
    flying = false;
    Pay();
    if (auto* game = Table::Game()) --game->flyingResources;
    return true;
}

void s_Drop::Land()
{
    if (Settle()) platform::Destroy(&gameObject());
}

void s_Drop::OnDestroy()
{
    Settle();
}

platform::Routine s_Drop::IFly()
{
    platform::Ref<s_Drop> self(this);
    co_await CardFlight::Delay(delay);
    if (!self) co_return;

    s_Audio::PlaySfx(Sound());
    platform::Transform& tr = transform();
    const Vector3 A = tr.position();
    const CardFlight::Target C{Target(), A};
    const bool left = A.x < 0;
    const float dx = left ? platform::Random::Range(-8.0f, -4.0f) : platform::Random::Range(4.0f, 8.0f);
    const Vector3 B = A + Vector3{dx, platform::Random::Range(-1.0f, 1.0f), 0};
    const Vector3 startScale = tr.localScale();

    if (auto* layer = sortGroup.get()) layer->SetSortingOrder(kFlightOrder);
    // The pop dips the piece at the size it left the card with, so it does not jump.
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + kPopSpeed * Time::deltaTime());
        tr.SetLocalScale(startScale * (1 - kPopDip * std::sin(3.1416f * t)));
        co_await platform::NextFrame{};
        if (!self) co_return;
    }

    for (float t = 0; t < 1;) {
        const float dt = CardFlight::FrameTime();
        t = CardFlight::Step(t, dt, Speed(), kLead);
        tr.SetPosition(F::AS_BezierCurve(A, B, C.Position(), t));
        Turn(t, dt, left);
        const float k = Swell() * std::cos(1.57f - 3.14f * t);
        tr.SetLocalScale(Vector3::Lerp(startScale, kEndScale, t) + Vector3{k, k, 0});
        if (t >= 1) break;
        co_await platform::NextFrame{};
        if (!self) co_return;
    }

    Settle();
    platform::Destroy(&gameObject());
    if (auto* game = Table::Game()) game->CheckForFinishGame();
}
