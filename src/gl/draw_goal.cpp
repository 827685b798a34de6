/*
 * Draws the goal's star and guide line from points computed on each call, in the caller's
 * material.
 */
#include "gl/draw_goal.h"

#include "gl/gl_arrays.h"
#include "render/goal_geometry.h"

void drawGoalMarker(const GoalMarker& marker)
{
    const StarPoints points = starPoints(marker);
    withVertexArray(&points[0].x, [] {
        // Points 0 to 2 close one triangle, 3 to 5 the other.
        glDrawArrays(GL_LINE_LOOP, 0, 3);
        glDrawArrays(GL_LINE_LOOP, 3, 3);
    });
}

void drawGuideLine(Vec3f ballPosition, Vec3f goalPosition)
{
    const GuideLine line = guideLine(ballPosition, goalPosition);
    withVertexArray(&line[0].x, [] { glDrawArrays(GL_LINES, 0, 2); });
}
