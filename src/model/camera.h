#pragma once

#include "model/directions.h"
#include "model/vec3f.h"

// An angle with its sine and cosine, each worked out in double and kept as
// a float.
struct AngleTrig {
    float angle = 0.0f;
    float sine = 0.0f;
    float cosine = 1.0f;

    friend bool operator==(const AngleTrig&, const AngleTrig&) = default;
};

// The playing camera: keys change yaw, pitch and distance; every frame
// derives the rest from them and from the ball.
struct Camera {
    float cameraYaw = 0.0f;
    float cameraPitch = -2.0f;
    int cameraDistance = 30;
    int viewQuadrant = kViewPlusY;  // a kView code from model/directions.h
    Vec3f cameraDir{0.0f, 0.0f, 0.0f};
    Vec3f cameraTarget{0.0f, 0.0f, 0.0f};
    Vec3f cameraEye{0.0f, 0.0f, 0.0f};
    int lastBallCell = 0;  // the cell the drawn blocks are culled around
    // The yaw and pitch the camera was last placed at: every frame places
    // it, and only a key turns it.
    AngleTrig placedYaw;
    AngleTrig placedPitch;

    friend bool operator==(const Camera&, const Camera&) = default;
};
