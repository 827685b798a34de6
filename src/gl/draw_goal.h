#pragma once

#include "model/vec3f.h"
#include "model/goal_marker.h"

// The spinning star around the goal point, as two outline triangles.
void drawGoalMarker(GoalMarker& marker);

// The straight line from the ball to the goal point.
void drawGuideLine(GuideLine& line, Vec3f ballPosition, Vec3f goalPosition);
