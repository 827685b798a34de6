#pragma once

#include <cstdint>

struct Game;

// The ball's blink and pulse repeat every this many frames of the ball
// mesh's frameCounter.
inline constexpr int32_t kFrameCounterCycle = 80;

// The grid direction the camera faces for a yaw, as a kView code.
int viewQuadrantFor(float cameraYaw);

// What drawing one frame changes in the game's state, apart from the
// picture: the camera vectors, viewQuadrant, lastBallCell, the ball mesh's
// frameCounter and the goal marker's spinAngle. The desktop frame and the
// headless runner both call it, so they stay frame for frame alike; in a
// game that nothing draws it leaves the camera vectors and lastBallCell,
// which only drawing reads, as they are.
void advanceFrameState(Game& game);
