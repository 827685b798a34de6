#pragma once

#include <cstdint>

#include "physics/ball_control.h"

struct Game;

// The tick's block pass: every occupied cell in increasing index order gets
// its elevator step and then its sliding step.
void blockPass(Game& game, const GroundContact& contact);

// Blue blocks: rise with a load or the ball, sink back when free.
void elevatorStep(Game& game, int32_t index, int onGround, int32_t belowCell);

// A pushed green block slides one cell.
void slideStep(Game& game, int32_t index);

// Loose blocks whose fallState is 1 fall, each column bottom-up.
void fallingPass(Game& game);
