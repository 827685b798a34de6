#pragma once

#include "model/vec3f.h"

// The spinning star around the goal point. Its position is the goal point the
// whole game uses: stage loading sets it, a falling goal cell moves it, and
// the ball is tested against it.
struct GoalMarker {
    Vec3f position{0.0f, 0.0f, 0.0f};
    float spinAngle = 0.0f;

    friend bool operator==(const GoalMarker&, const GoalMarker&) = default;
};
