#pragma once

#include <optional>
#include <vector>

#include "model/vec3f.h"
#include "render/triangle.h"

struct Game;

// The ball's shadow: a disc straight below the ball on the top face of the
// highest drawn block under its centre that the ball is above, at any
// height, so that the ball's height and a jump's landing read at once.
struct BallShadow {
    Vec3f centre;  // just above the top face
    float radius = 0.0f;
};

// None when no drawn block lies below the ball.
std::optional<BallShadow> ballShadow(const Game& game);

// A disc in its horizontal plane as a fan of triangles.
std::vector<Triangle> discTriangles(Vec3f centre, float radius);
