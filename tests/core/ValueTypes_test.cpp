/*
 * Checks that the small value types add, multiply and compare field by field, and fixes the unit
 * steps of a grid whose Y grows downwards.
 */
#include "core/ValueTypes.h"

#include <gtest/gtest.h>

TEST(ValueTypes, PointArithmeticAndSteps)
{
    const TPoint p{3, -2};
    EXPECT_EQ(p + TPoint(1, 5), TPoint(4, 3));
    // Points multiply per field: 3 * 2 and -2 * -3 give (6, 6).
    EXPECT_EQ(p * TPoint(2, -3), TPoint(6, 6));
    EXPECT_EQ(p * 4, TPoint(12, -8));
    EXPECT_NE(p, TPoint(3, 2));
    EXPECT_NE(p, TPoint(-2, 3));

    EXPECT_EQ(TPoint::top, TPoint(0, -1));
    EXPECT_EQ(TPoint::right, TPoint(1, 0));
    EXPECT_EQ(TPoint::down, TPoint(0, 1));
    EXPECT_EQ(TPoint::left, TPoint(-1, 0));
    // Opposite steps cancel, which leaves the default point, (0, 0).
    EXPECT_EQ(TPoint::top + TPoint::down + TPoint::left + TPoint::right, TPoint());
}

TEST(ValueTypes, AdditionAddsMatchingFields)
{
    EXPECT_EQ(TPointF(1.5f, -2) + TPointF(0.25f, 4), TPointF(1.75f, 2));
    EXPECT_EQ(TLine(1, 10) + TLine(2, -3), TLine(3, 7));
    EXPECT_EQ(TLineF(0.5f, 1) + TLineF(0.25f, 2), TLineF(0.75f, 3));
    EXPECT_EQ(TRange(-3.15f, 3.15f) + TRange(1, 2), TRange(-2.15f, 5.15f));
    const TPoint3 t{1, 2, 3};
    EXPECT_EQ(t.X + t.Y + t.Z, 6);
}
