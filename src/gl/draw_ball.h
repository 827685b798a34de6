#pragma once

#include "render/material.h"

struct Game;

// The blinking direction arrow, then the ball's mesh in its colour.
void drawBall(const Game& game, Material& sharedMaterial);

// Where blocks stand between the eye and the ball, its see-through outline
// over them; drawn after the blocks and before the ball, which then covers
// it wherever it is seen itself.
void drawBallSilhouette(const Game& game);
