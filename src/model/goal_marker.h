#pragma once

#include <array>

#include "model/vec3f.h"

// The spinning star around the goal point. Its position is the goal point the
// whole game uses: stage loading sets it, a falling goal cell moves it, and
// the ball is tested against it.
struct GoalMarker {
    std::array<float, 18> vertices{};
    Vec3f position{0.0f, 0.0f, 0.0f};
    float spinAngle = 0.0f;
};

// The line from the ball to the goal point; the record is the vertex array.
struct GuideLine {
    Vec3f start{0.0f, 0.0f, 0.0f};
    Vec3f end{0.0f, 0.0f, 0.0f};
};
