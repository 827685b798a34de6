/*
 * Computes the world points of the goal star and guide line, overwriting the previous ones.
 */
#include "render/goal_geometry.h"

#include <cstddef>

void updateStarPoints(GoalMarker& marker)
{
    const Rotation spin = rotationAbout({0.0f, 0.0f, 1.0f}, marker.spinAngle);
    for (size_t k = 0; k < starTemplate.size(); ++k) {
        // Turned before it is moved: the other way round, the star would swing around the world's
        // origin.
        const Vec3f point = rotate(starTemplate[k], spin) + marker.position;
        marker.vertices[3 * k] = point.x;
        marker.vertices[3 * k + 1] = point.y;
        marker.vertices[3 * k + 2] = point.z;
    }
}

void updateGuideLine(GuideLine& line, Vec3f ballPosition, Vec3f goalPosition)
{
    line.start = ballPosition;
    line.end = line.start + (goalPosition - line.start);
}
