#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/vec3f.h"

// The frame's place in the 80-frame blink and pulse cycle. Taken from the
// counter's bit pattern, so the cycle goes on when the counter wraps.
int blinkPhase(int32_t frameCounter);

// The arrow shows for the first half of each cycle, never during the goal
// sequence.
bool arrowShown(int phase, int goalTimer);

// The white triangle in the ball's horizontal plane, outside the sphere,
// pointing along the grid direction the camera faces (tip first); none for
// anything that is not a view quadrant.
std::optional<std::array<Vec3f, 3>> directionArrow(Vec3f ballPosition, int viewQuadrant);
