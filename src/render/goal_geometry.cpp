#include "render/goal_geometry.h"

#include <cstddef>

StarPoints starPoints(const GoalMarker& marker)
{
    const Rotation spin = rotationAbout({0.0f, 0.0f, 1.0f}, marker.spinAngle);
    StarPoints points;
    for (size_t k = 0; k < starTemplate.size(); ++k) {
        points[k] = rotate(starTemplate[k], spin) + marker.position;
    }
    return points;
}

GuideLine guideLine(Vec3f ballPosition, Vec3f goalPosition)
{
    // The end is reached from the start, rounded as the line always was.
    return {ballPosition, ballPosition + (goalPosition - ballPosition)};
}
