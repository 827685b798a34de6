/*
 * Checks that the goal's star is its template moved to the marker and turned by the spin, and that
 * the guide line joins its two end points unchanged.
 */
#include <gtest/gtest.h>

#include "render/goal_geometry.h"
#include "unit/render/render_expect.h"

namespace {

TEST(StarPoints, SitOnTheGoalInTheXzPlaneWithoutSpin)
{
    GoalMarker marker;
    marker.position = {4.0f, 6.0f, 8.0f};
    const StarPoints points = starPoints(marker);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(points[k], starTemplate[k] + marker.position) << "point " << k;
    }
    // The star spans one block height around the goal point.
    EXPECT_EQ(points[0].z, 9.0f);
    EXPECT_EQ(points[3].z, 7.0f);
}

TEST(StarPoints, TurnAboutTheVerticalWithTheSpin)
{
    GoalMarker marker;
    marker.position = {4.0f, 6.0f, 8.0f};
    marker.spinAngle = 1.5707964f;
    const Vec3f offset = starPoints(marker)[1] - marker.position;
    // A quarter turn swings the point's 0.866 reach from x into -y and keeps its height of -0.5.
    // The cosine of a rounded pi / 2 is not exactly 0, hence the tolerance.
    EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(offset.y, -0.8660254f);
    EXPECT_FLOAT_EQ(offset.z, -0.5f);
}

TEST(GuideLine, RunsFromTheBallToTheGoal)
{
    const GuideLine line = guideLine({1.5f, -2.0f, 3.25f}, {8.0f, 4.0f, 6.0f});
    EXPECT_EQ(line[0], (Vec3f{1.5f, -2.0f, 3.25f}));
    EXPECT_EQ(line[1], (Vec3f{8.0f, 4.0f, 6.0f}));
}

}  // namespace
