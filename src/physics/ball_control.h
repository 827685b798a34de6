#pragma once

#include <cstdint>

struct Game;

// What the ball phase found under the ball at its start, before the ball
// moved; the elevators of the block pass need it.
struct GroundContact {
    int onGround = 0;
    int32_t belowCell = -1;
};

// The ball phase of one tick: ground test, walk and jump control, gravity,
// the falling sound, the goal hold, one stepBall, then the goal sequence or
// the out-of-bounds restart.
GroundContact ballPhase(Game& game);

// One integration step of the ball with its collision and mesh roll.
void stepBall(Game& game);
