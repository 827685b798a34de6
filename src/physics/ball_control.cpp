#include "physics/ball_control.h"

#include "app/game.h"

GroundContact ballPhase(Game&) { return {}; }
void stepBall(Game&) {}
