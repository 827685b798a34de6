#pragma once

struct Cell;
struct Game;

// Whether the frame draws this cell: it holds a block, it is not the
// invisible goal cell, and while playing it lies within 8 cells on every
// axis of the cell the ball was last found in.
bool blockDrawn(const Game& game, const Cell& cell);
