#include "physics/collide_ball.h"

#include "app/game.h"

void collideBall(Game&) {}
