/*
 * Small value types for 2D and 3D vectors and colours, which the matrix, quaternion and camera
 * code compute with. Binary operators return a new value, while the compound ones change the left
 * side and return it for chaining. Components are plain floats that are neither clamped nor
 * checked, so ranges and non-zero divisors are up to the caller.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float ix, float iy) : x(ix), y(iy) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught: under IEEE rules the components become infinite or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares components exactly, without tolerance, so results of different calculations may
    // differ by rounding; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped, unlike in Mathf::Lerp: from 0 to 10 with t = 1.5, a component reaches 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float ix, float iy, float iz = 0) : x(ix), y(iy), z(iz) {}
    // Implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is taken, and lands
    // on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    // Explicit, because this direction loses z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const
    {
        const float m = Magnitude();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing, so callers cannot count on length 1. (3, 4, 0) has length 5 and gives (0.6,
        // 0.8, 0).
        return m > 1e-12f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b flips the sign: x cross y, (1, 0, 0) and (0, 1, 0),
    // gives (0, 0, 1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    // A function, since a class cannot hold a constexpr member of its own type that is initialized
    // while the class is still incomplete.
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// A free function is needed for 2 * v, because the left operand is a float and cannot have
// members.
constexpr Vector2 operator*(float s, Vector2 v)
{
    return v * s;
}
constexpr Vector3 operator*(float s, Vector3 v)
{
    return v * s;
}

// Colour with straight (not premultiplied) alpha, components 0..1.
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float ir, float ig, float ib, float ia = 1) : r(ir), g(ig), b(ib), a(ia) {}

    // Tints channel by channel, alpha included: (1, 0.5, 0, 1) times (0.5, 0.5, 0.5, 1) gives
    // (0.5, 0.25, 0, 1).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // Mixes the four channels independently, with t unclamped. Halfway from white() to clear() is
    // (0.5, 0.5, 0.5, 0.5), so the colour darkens as it fades; to fade alone, use an end colour
    // with the same r, g and b.
    static constexpr Color Lerp(Color p, Color q, float t)
    {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

} // namespace platform
