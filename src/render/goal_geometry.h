#pragma once

#include <array>

#include "model/vec3f.h"
#include "model/goal_marker.h"

// Two outline triangles of radius 1 in the vertical x-z plane: the first
// with its apex at the bottom (+z is down), the second at the top.
inline constexpr std::array<Vec3f, 6> starTemplate = {{
    {0, 0, 1},
    {-0.8660254f, 0, -0.5f},
    {0.8660254f, 0, -0.5f},
    {0, 0, -1},
    {0.8660254f, 0, 0.5f},
    {-0.8660254f, 0, 0.5f},
}};

// Turns the star template by the marker's spin about the vertical axis and
// places it on the goal point, afresh each frame.
void updateStarPoints(GoalMarker& marker);

// Runs the line from the ball's centre to the goal point.
void updateGuideLine(GuideLine& line, Vec3f ballPosition, Vec3f goalPosition);
