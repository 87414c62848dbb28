#include "presentation/s_Glowworm.h"

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <cmath>

namespace {

// Where each wave comes round: the ends of each interval give the same value, so starting
// again from the other end does not jump.
constexpr float kXLow = -1.57f, kXHigh = 4.712f;
constexpr float kYLow = 0, kYHigh = 6.28f;

float DrawRange()
{
    return platform::Random::Range(0.5f, 1.0f);
}
float DrawSpeed()
{
    const float magnitude = platform::Random::Range(0.2f, 0.4f);
    return platform::Random::Range(1, 100) < 50 ? magnitude : -magnitude;
}

// Moves a phase on; true when it ran past the end it is heading for and starts again from the
// other. A phase running backwards comes round at the low end.
bool Advance(float& time, float rate, float low, float high)
{
    time += platform::Time::deltaTime() * rate;
    if (rate >= 0 ? time < high : time > low) return false;
    time = rate >= 0 ? low : high;
    return true;
}

} // namespace

void s_Glowworm::Start()
{
    const auto at = transform().localPosition();
    startPos = {at.x, at.y};
    DrawX();
    DrawY();
}

void s_Glowworm::DrawX()
{
    rangeX = DrawRange();
    speedX = DrawSpeed();
}

void s_Glowworm::DrawY()
{
    rangeY = DrawRange();
    speedY = DrawSpeed();
}

void s_Glowworm::Update()
{
    if (Advance(timeX, speedX * speed, kXLow, kXHigh)) DrawX();
    if (Advance(timeY, speedY * speed, kYLow, kYHigh)) DrawY();
    const float z = transform().localPosition().z;
    transform().SetLocalPosition(
        {startPos.x + std::cos(timeX) * rangeX * range, startPos.y + std::sin(timeY) * rangeY * range, z});
}
