#pragma once

#include <cstdint>

#include "model/ball.h"
#include "model/grid.h"

// What lies under the ball and above or below a block: the column queries
// the collision and the ball control share.

// The cell directly below the cell with this index in its column; -1 when
// the index is -1 or the cell lies in the lowest layer.
int32_t cellBelow(const Grid& grid, int32_t index);

// The cell directly above; -1 when the cell lies in the top layer.
int32_t cellAbove(const Grid& grid, int32_t index);

// Whether the cell holds a block the ball can stand on (the goal cell is
// occupied but not solid).
bool isSolidGround(const Grid& grid, int32_t index);

// An elevator that is rising or sinking.
bool isMovingElevator(const Cell& cell);

// The height of the ball's centre when it rests on the top face of the
// cell's block.
float restHeightOn(const Cell& cell, float radius);

// How far the ball's centre is above the centre of the cell's block.
float heightAboveCentre(const Cell& cell, const Ball& ball);

// When the ball stands on the block in belowCell (at most 0.1 above resting
// on it, or sunk into it), lifts or lowers it exactly to the rest height and
// returns true.
bool restOnGround(const Grid& grid, int32_t belowCell, Ball& ball);
