#pragma once

#include "model/vec3f.h"

struct Game;

// Where the light and the eye are in one frame.
struct SceneView {
    Vec3f lightPosition;  // in eye coordinates, so the light moves with the camera
    Vec3f eye;
    Vec3f centre;
    Vec3f up;
};

// While playing, the camera follows the ball from the frame's camera vectors
// with the light just below the ball; the title and the ending look straight
// down +z from a fixed point, with the light at the eye.
SceneView sceneViewFor(const Game& game);
