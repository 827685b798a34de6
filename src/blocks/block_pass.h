#pragma once

#include <cstdint>

#include "physics/ball_control.h"

struct Game;

// The tick's block pass: every occupied cell in increasing index order gets
// its elevator step and then its sliding step.
void blockPass(Game& game, const GroundContact& contact);

// A blue block rises while it carries a loose block or the ball and sinks
// back when free. onGround and belowCell are what the ball phase found at
// the start of the tick; the ball's position is read as it is now.
void elevatorStep(Game& game, int32_t index, int onGround, int32_t belowCell);

// A pushed green block slides one cell and starts falling if nothing holds
// it up there.
void slideStep(Game& game, int32_t index);

// Loose blocks whose fallState is 1 fall, each column bottom-up; a falling
// goal cell takes the goal marker's height along.
void fallingPass(Game& game);
