/*
 * Checks the vector and box geometry: normalising, rotating about an axis, the nearest point of a
 * box, and the grid vertex nearest to a point. Results that must match to the last bit are
 * compared exactly, the others within a tolerance. Grid vertices have odd coordinates, because
 * cells are centred on even ones and reach 1 to each side.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/box.h"
#include "model/vec3f.h"
#include "support/case_name.h"

namespace {

void expectNear(Vec3f actual, Vec3f expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Normalise, ScalesToUnitLengthAndKeepsZero)
{
    // A zero vector has no direction and comes back unchanged, where dividing by its length would
    // give NaN.
    EXPECT_EQ(normalise({0, 0, 0}), (Vec3f{0, 0, 0}));
    EXPECT_EQ(normalise({0, 0, 3}), (Vec3f{0, 0, 1}));
    EXPECT_EQ(normalise({0, 0, -0.3f}), (Vec3f{0, 0, -1}));
    expectNear(normalise({3, 4, 0}), {0.6f, 0.8f, 0}, 1e-7f);
}

TEST(Normalise, RoundsTheInverseLengthToFloatBeforeScaling)
{
    const Vec3f v{0.14142f, 0.0f, 0.02f};
    // The order of the roundings matters: the squares are summed in double, narrowed to float
    // before the root, and the inverse is rounded again before it scales v. Dividing v by the
    // length directly could differ in the last bit.
    const float length = std::sqrt(static_cast<float>(double{v.x} * v.x + double{v.z} * v.z));
    const float inverse = 1.0f / length;
    EXPECT_EQ(normalise(v), (Vec3f{inverse * v.x, 0.0f, inverse * v.z}));
}

TEST(RotateAboutAxis, IsRightHanded)
{
    const float quarter = 1.5707964f;
    // A quarter turn about z takes x to y, and the next line's turn about x takes y to z.
    expectNear(rotateAboutAxis({1, 0, 0}, {0, 0, 1}, quarter), {0, 1, 0}, 1e-7f);
    expectNear(rotateAboutAxis({0, 1, 0}, {1, 0, 0}, quarter), {0, 0, 1}, 1e-7f);
    expectNear(rotateAboutAxis({0.5f, 0.2f, -1}, {0, 1, 0}, 0.0f), {0.5f, 0.2f, -1}, 0.0f);
}

// At half a turn the cosine is -1, so z becomes -1 + 4 * (1 + 1) = 7. A normalised axis would give
// 1.
TEST(RotateAboutAxis, UsesANonUnitAxisAsGiven)
{
    // With axis (0, 0, 2) the parallel part is scaled by |a|^2 = 4.
    expectNear(rotateAboutAxis({0, 0, 1}, {0, 0, 2}, 3.1415927f), {0, 0, 7}, 1e-5f);
}

struct BoxQueryCase {
    const char* name;
    Vec3f point;
    Vec3f closest;
    float squaredDistance;
};

void PrintTo(const BoxQueryCase& c, std::ostream* os) { *os << c.name; }

class BoxQueries : public ::testing::TestWithParam<BoxQueryCase> {};

// Each axis is clamped to the box by itself, and the squared excesses add up: (-2, 0.5, 3) is 1
// out in x and 2 out in z, so 1 + 4 = 5.
TEST_P(BoxQueries, FindTheNearestPointAndItsSquaredDistance)
{
    const Box unit{};  // centred on the origin, half-size 1
    const BoxQueryCase& c = GetParam();
    EXPECT_EQ(closestPointInBox(unit, c.point), c.closest);
    EXPECT_FLOAT_EQ(squaredDistanceToBox(unit, c.point), c.squaredDistance);
}

INSTANTIATE_TEST_SUITE_P(UnitBox, BoxQueries,
                         ::testing::Values(BoxQueryCase{"Inside", {0.2f, -0.5f, 0.9f}, {0.2f, -0.5f, 0.9f}, 0.0f},
                                           BoxQueryCase{"OnACorner", {1.0f, 1.0f, -1.0f}, {1.0f, 1.0f, -1.0f}, 0.0f},
                                           BoxQueryCase{"OffAFace", {3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.0f},
                                           BoxQueryCase{"OffAnEdge", {-2.0f, 0.5f, 3.0f}, {-1.0f, 0.5f, 1.0f}, 5.0f},
                                           BoxQueryCase{"OffACorner", {2.0f, -3.0f, -2.0f}, {1.0f, -1.0f, -1.0f}, 6.0f}),
                         caseName);

TEST(BoxQueries, FollowAShiftedCentre)
{
    Box moved{};
    // The box now spans 3 to 5 in x and 0.5 to 2.5 in z, so the origin is 3 and 0.5 away: 9 +
    // 0.25.
    moved.centre = {4.0f, 0.0f, 1.5f};
    EXPECT_EQ(closestPointInBox(moved, {0.0f, 0.0f, 0.0f}), (Vec3f{3.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(squaredDistanceToBox(moved, {0.0f, 0.0f, 0.0f}), 9.25f);
}

struct VertexCase {
    const char* name;
    Vec3f point;
    Vec3f vertex;
};

void PrintTo(const VertexCase& c, std::ostream* os) { *os << c.name; }

class NearestGridVertex : public ::testing::TestWithParam<VertexCase> {};

TEST_P(NearestGridVertex, PicksTheOddCoordinateOnThePointsSide)
{
    EXPECT_EQ(nearestGridVertex(GetParam().point), GetParam().vertex);
}

// A coordinate is truncated toward zero first. An odd result stays, an even one goes up by 1, and
// 0 takes the side of the point's sign: 2.5 gives 3, -2.5 gives -1 and -0.5 gives -1. Values that
// do not fit an int end at its limits, which round to 2^31 in size as floats; NaN ends at the
// lower one.
INSTANTIATE_TEST_SUITE_P(Cases, NearestGridVertex,
                         ::testing::Values(VertexCase{"Origin", {0, 0, 0}, {1, 1, 1}},
                                           VertexCase{"MixedSides", {2.5f, -0.5f, 1.0f}, {3, -1, 1}},
                                           VertexCase{"TruncatedNotFloored", {-2.5f, 0, 0}, {-1, 1, 1}},
                                           VertexCase{"OnEvenCoordinates", {1.9f, 2.0f, 3.1f}, {1, 3, 3}},
                                           VertexCase{"NegativeFractions", {-1.5f, -0.999f, 6.0f}, {-1, -1, 7}},
                                           VertexCase{"BeyondAnIntAndNotANumber",
                                                      {1e30f, -1e30f, std::nanf("")},
                                                      {2147483648.0f, -2147483648.0f, -2147483648.0f}}),
                         caseName);

}  // namespace
