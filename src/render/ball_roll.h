#pragma once

#include "model/ball_mesh.h"

struct Game;

// Builds the mesh once around the ball's radius and position.
void buildBallMesh(Game& game);

// In a drawn game, rolls the template by this tick's horizontal move, shrinks
// it during the goal sequence and places it at the ball's new position.
void updateBallMesh(Game& game, float dx, float dy);
