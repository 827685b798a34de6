#include "gl/draw_goal.h"

#include "gl/gl_arrays.h"
#include "render/goal_geometry.h"

// The record itself is the two-point vertex array.
static_assert(sizeof(GuideLine) == 6 * sizeof(float));

void drawGoalMarker(GoalMarker& marker)
{
    updateStarPoints(marker);
    withVertexArray(marker.vertices.data(), [] {
        glDrawArrays(GL_LINE_LOOP, 0, 3);
        glDrawArrays(GL_LINE_LOOP, 3, 3);
    });
}

void drawGuideLine(GuideLine& line, Vec3f ballPosition, Vec3f goalPosition)
{
    updateGuideLine(line, ballPosition, goalPosition);
    withVertexArray(&line.start.x, [] { glDrawArrays(GL_LINES, 0, 2); });
}
