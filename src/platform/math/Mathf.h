#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// The float helpers game code keeps using, with the original platform's meanings.
namespace Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float Deg2Rad = kPi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPi;

constexpr float Clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
// t clamped to 0..1.
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
// Where v lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float v)
{
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// t wrapped into 0..length.
inline float Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// The shortest turn from `current` to `target` in degrees, -180..180.
inline float DeltaAngle(float current, float target)
{
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Lerp of angles in degrees along the shorter way.
inline float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    return std::fabs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}
// Halves go to the even neighbour, as the original platform rounds.
inline int RoundToInt(float v)
{
    return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v)
{
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v)
{
    return static_cast<int>(std::ceil(v));
}
inline float Sign(float v)
{
    return v >= 0 ? 1.0f : -1.0f;
}
constexpr float SmoothStep(float from, float to, float t)
{
    const float u = Clamp01(t);
    const float s = -2.0f * u * u * u + 3.0f * u * u;
    return to * s + from * (1 - s);
}

} // namespace Mathf

} // namespace platform
