#include <gtest/gtest.h>

#include "render/goal_geometry.h"
#include "unit/render/render_expect.h"

namespace {

Vec3f starPoint(const GoalMarker& marker, size_t k)
{
    return {marker.vertices[3 * k], marker.vertices[3 * k + 1], marker.vertices[3 * k + 2]};
}

TEST(StarPoints, SitOnTheGoalInTheXzPlaneWithoutSpin)
{
    GoalMarker marker;
    marker.position = {4.0f, 6.0f, 8.0f};
    updateStarPoints(marker);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(starPoint(marker, k), starTemplate[k] + marker.position) << "point " << k;
    }
    // The star spans one block height around the goal point.
    EXPECT_EQ(starPoint(marker, 0).z, 9.0f);
    EXPECT_EQ(starPoint(marker, 3).z, 7.0f);
}

TEST(StarPoints, TurnAboutTheVerticalWithTheSpin)
{
    GoalMarker marker;
    marker.position = {4.0f, 6.0f, 8.0f};
    marker.spinAngle = 1.5707964f;
    updateStarPoints(marker);
    const Vec3f offset = starPoint(marker, 1) - marker.position;
    EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(offset.y, -0.8660254f);
    EXPECT_FLOAT_EQ(offset.z, -0.5f);
}

TEST(StarPoints, AreComputedAfreshFromTheTemplateEachFrame)
{
    GoalMarker marker;
    marker.spinAngle = 0.3f;
    updateStarPoints(marker);
    const auto first = marker.vertices;
    updateStarPoints(marker);
    EXPECT_EQ(marker.vertices, first);
}

TEST(GuideLine, RunsFromTheBallToTheGoal)
{
    GuideLine line;
    updateGuideLine(line, {1.5f, -2.0f, 3.25f}, {8.0f, 4.0f, 6.0f});
    EXPECT_EQ(line.start, (Vec3f{1.5f, -2.0f, 3.25f}));
    EXPECT_EQ(line.end, (Vec3f{8.0f, 4.0f, 6.0f}));
}

}  // namespace
