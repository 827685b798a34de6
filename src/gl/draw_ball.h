#pragma once

#include "render/material.h"

struct Game;

// The blinking direction arrow, then the ball's mesh in its colour.
void drawBall(const Game& game, Material& sharedMaterial);
