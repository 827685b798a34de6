#pragma once

struct Game;

// The hint's arrow on the ball's cell, in a flat colour of its own, when a
// hint shows a move; leaves every GL state as it found it.
void drawHintArrow(const Game& game);
