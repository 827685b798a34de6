#pragma once

#include <array>

#include "model/goal_marker.h"
#include "model/vec3f.h"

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

// The star's points, drawn as they are laid out: 18 floats, two triangles.
using StarPoints = std::array<Vec3f, 6>;
static_assert(sizeof(StarPoints) == 18 * sizeof(float));

// The star template turned by the marker's spin about the vertical axis and
// placed on the goal point.
StarPoints starPoints(const GoalMarker& marker);

// The line from the ball's centre to the goal point, drawn as laid out.
using GuideLine = std::array<Vec3f, 2>;
static_assert(sizeof(GuideLine) == 6 * sizeof(float));

GuideLine guideLine(Vec3f ballPosition, Vec3f goalPosition);
