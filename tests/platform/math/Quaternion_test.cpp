/*
 * Fixes the rotation conventions that Quaternion and Matrix4x4 have to share. Angles are in
 * degrees, turn about z, then x, then y, and read back between 0 and 360. The matrix tests use
 * quaternion results as their reference, so a change of convention in one type shows up against
 * the other.
 */
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A failure is reported at a line in here, not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Several triples of angles describe one rotation, so the angles read back may differ from those
// put in.
struct EulerCase {
    Vector3 in;
    Vector3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackEachAngleIn0To360)
{
    const auto [in, readBack] = GetParam();
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 out = q.eulerAngles();
    // This compares plain numbers, not angles: 359.999 where 0 is expected would fail although the
    // rotations are nearly equal.
    ExpectNear(out, readBack, 1e-2f);
    // Whatever the angles read back as, they stand for the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(out), q), 0.05f);
}

// Negative angles and full turns are brought into range: -90 becomes 270 and 735 becomes 15. At x
// = 270 y and z share an axis again, and their turns add up in y: 10 + 20 = 30. At 89.9 they must
// still be kept apart.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, 0, 270}, {0, 0, 270}}, EulerCase{{0, 0, -90}, {0, 0, 270}},
                                           EulerCase{{-30, 200, 350}, {330, 200, 350}},
                                           EulerCase{{45, 181, 359.5f}, {45, 181, 359.5f}},
                                           EulerCase{{0, 0, 720 + 15}, {0, 0, 15}},
                                           // x beyond 90 reads back as the equal rotation with x folded into -90..90.
                                           EulerCase{{200, 0, 0}, {340, 180, 180}},
                                           // Straight up: y and z turn about one axis, and all of it goes to y.
                                           EulerCase{{90, 30, 0}, {90, 30, 0}},
                                           EulerCase{{89.9f, 40, 25}, {89.9f, 40, 25}},
                                           EulerCase{{270, 10, 20}, {270, 30, 0}}));

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY)
{
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
    // z first, then x, then y: (1,0,0) -z90-> (0,1,0) -x90-> (0,0,1) -y90-> (1,0,0).
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3{1, 0, 0}, {1, 0, 0});
    // Settles the order of x and y: (0,1,0) -x90-> (0,0,1) -y90-> (1,0,0). With y first the point
    // would stay put and then end at (0,0,1).
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3{0, 1, 0}, {1, 0, 0});
}

TEST(QuaternionTest, InterpolationTakesTheShortWay)
{
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 350);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20, 1e-3f);
    // Halfway along the short way lies 0; the long way would give 180.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 0, 1e-3f);
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w}; // the same rotation
    // Of b and its negation, one lies on the far side of a and needs its sign flipped before
    // blending. Either way the angle is 10 - 0.25 * 20 = 5.
    EXPECT_NEAR(Quaternion::Slerp(a, negated, 0.25f).eulerAngles().z, 5, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 2.0f).eulerAngles().z, 350, 1e-3f); // t is clamped
    ExpectNear((a * a.Inverse()) * Vector3{1, 2, 3}, {1, 2, 3});
}

TEST(MatrixTest, TrsAppliesScaleThenRotationThenTranslation)
{
    const Quaternion r = Quaternion::Euler(30, 40, 50);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, r, {2, 3, 4});
    const Vector3 p{0.5f, -1, 2};
    ExpectNear(m.MultiplyPoint(p), Vector3{1, 2, 3} + r * Vector3::Scale({2, 3, 4}, p));
    // A vector is a direction, so the translation must not be added.
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale({2, 3, 4}, p));
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);

    const Quaternion r2 = Quaternion::Euler(-10, 200, 5);
    // In both products the right-hand factor acts first, so r2 turns the point before r does.
    const Matrix4x4 product = Matrix4x4::TRS({}, r, Vector3::one()) * Matrix4x4::TRS({}, r2, Vector3::one());
    ExpectNear(product.MultiplyPoint(p), (r * r2) * p);
}

TEST(MatrixTest, ASingularMatrixInvertsToIdentity)
{
    // A scale of 0 in y flattens space, and the lost heights cannot be recovered by any inverse.
    // The result is then the identity.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 1, 1}, {}, {1, 0, 1});
    EXPECT_EQ(flat.Inverse().m, Matrix4x4::identity().m);
}

} // namespace
