#pragma once

#include "model/goal_marker.h"
#include "model/vec3f.h"

// The spinning star around the goal point, as two outline triangles.
void drawGoalMarker(const GoalMarker& marker);

// The straight line from the ball to the goal point.
void drawGuideLine(Vec3f ballPosition, Vec3f goalPosition);
