#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float deg)
{
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a value a hair below 0 can round up to 360 itself.
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    const Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
    const Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
    const Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const
{
    // Rotation matrix entries of R = Ry * Rx * Rz that identify the three angles.
    const float r02 = 2 * (x * z + w * y);
    const float r12 = 2 * (y * z - w * x);
    const float r22 = 1 - 2 * (x * x + y * y);
    const float r10 = 2 * (x * y + w * z);
    const float r11 = 1 - 2 * (x * x + z * z);
    const float r00 = 1 - 2 * (y * y + z * z);
    const float r20 = 2 * (x * z - w * y);

    // cos x from the z column pair keeps x exact near the poles, where asin loses it.
    const float cx = std::sqrt(r10 * r10 + r11 * r11);
    const float ax = std::atan2(-r12, cx);
    float ay, az;
    if (cx > 1e-3f) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, give it all to y.
        ay = std::atan2(-r20, r00);
        az = 0;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const
{
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    float cosom = Dot(a, b);
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosom > 0.9995f) return Lerp(a, b, t);
    const float omega = std::acos(cosom);
    const float so = std::sin(omega);
    const float ka = std::sin((1 - t) * omega) / so;
    const float kb = std::sin(t * omega) / so;
    return {a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // From the difference rotation with atan2: acos of a dot product near 1 is too coarse in
    // float to tell small angles apart.
    const Quaternion d = a.Inverse() * b;
    const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRadToDeg;
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // v' = v + 2w (u x v) + 2 u x (u x v), u the vector part.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

} // namespace platform
