#pragma once

#include <optional>

#include "model/vec3f.h"

struct Game;

// A point on the canvas in its 800x600 pixels, the origin at the top left.
struct CanvasPoint {
    float x;
    float y;
};

// Where a point of the world shows on the canvas in the frame the game
// stands at, seen as the scene draws it; none for a point behind the eye.
std::optional<CanvasPoint> canvasPointOf(const Game& game, Vec3f world);
