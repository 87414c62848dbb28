#pragma once

#include <cstdint>

// Small pairs and triples passed around the whole game: grid steps, pixel coordinates, value
// ranges and intervals. Plain records; addition always adds the matching fields.

struct TPoint {
    int32_t X = 0, Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int32_t iX, int32_t iY) : X(iX), Y(iY) {}

    constexpr TPoint operator+(TPoint o) const { return {X + o.X, Y + o.Y}; }
    // Component-wise, used to scale a step by a per-axis factor.
    constexpr TPoint operator*(TPoint o) const { return {X * o.X, Y * o.Y}; }
    constexpr TPoint operator*(int32_t s) const { return {X * s, Y * s}; }
    constexpr bool operator==(const TPoint&) const = default;

    // Unit steps on a grid whose y grows downwards, as image rows do.
    static const TPoint top;
    static const TPoint right;
    static const TPoint down;
    static const TPoint left;
};

inline constexpr TPoint TPoint::top{0, -1};
inline constexpr TPoint TPoint::right{1, 0};
inline constexpr TPoint TPoint::down{0, 1};
inline constexpr TPoint TPoint::left{-1, 0};

struct TPoint3 {
    int32_t X = 0, Y = 0, Z = 0;

    constexpr TPoint3() = default;
    constexpr TPoint3(int32_t iX, int32_t iY, int32_t iZ) : X(iX), Y(iY), Z(iZ) {}

    constexpr bool operator==(const TPoint3&) const = default;
};

struct TPointF {
    float X = 0, Y = 0;

    constexpr TPointF() = default;
    constexpr TPointF(float iX, float iY) : X(iX), Y(iY) {}

    constexpr TPointF operator+(TPointF o) const { return {X + o.X, Y + o.Y}; }
    constexpr bool operator==(const TPointF&) const = default;
};

struct TLine {
    int32_t A = 0, B = 0;

    constexpr TLine() = default;
    constexpr TLine(int32_t iA, int32_t iB) : A(iA), B(iB) {}

    constexpr TLine operator+(TLine o) const { return {A + o.A, B + o.B}; }
    constexpr bool operator==(const TLine&) const = default;
};

struct TLineF {
    float A = 0, B = 0;

    constexpr TLineF() = default;
    constexpr TLineF(float iA, float iB) : A(iA), B(iB) {}

    constexpr TLineF operator+(TLineF o) const { return {A + o.A, B + o.B}; }
    constexpr bool operator==(const TLineF&) const = default;
};

struct TRange {
    float Min = 0, Max = 0;

    constexpr TRange() = default;
    constexpr TRange(float iMin, float iMax) : Min(iMin), Max(iMax) {}

    constexpr TRange operator+(TRange o) const { return {Min + o.Min, Max + o.Max}; }
    constexpr bool operator==(const TRange&) const = default;
};
