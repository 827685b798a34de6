#pragma once

#include <cstddef>
#include <cstdint>

#include "model/ball.h"
#include "model/grid.h"

// What lies under the ball and above or below a block: the column queries
// the collision and the ball control share, inline, as every tick asks them
// for the ball.

// The cell directly below the cell with this index in its column; -1 when
// the index is -1 or the cell lies in the lowest layer.
inline int32_t cellBelow(const Grid& grid, int32_t index)
{
    if (index == -1) {
        return -1;
    }
    const Cell& cell = grid.cells[static_cast<size_t>(index)];
    if (cell.iz + 1 == grid.dims.dimZ) {
        return -1;
    }
    return cellIndex(grid.dims, cell.ix, cell.iy, cell.iz + 1);
}

// The cell directly above; -1 when the cell lies in the top layer.
inline int32_t cellAbove(const Grid& grid, int32_t index)
{
    const Cell& cell = grid.cells[static_cast<size_t>(index)];
    if (cell.iz == 0) {
        return -1;
    }
    return cellIndex(grid.dims, cell.ix, cell.iy, cell.iz - 1);
}

// Whether the cell holds a block the ball can stand on (the goal cell is
// occupied but not solid).
inline bool isSolidGround(const Grid& grid, int32_t index)
{
    if (index == -1) {
        return false;
    }
    const Cell& cell = grid.cells[static_cast<size_t>(index)];
    return cell.occupied == 1 && cell.ghost == 0;
}

// An elevator that is rising or sinking.
inline bool isMovingElevator(const Cell& cell) { return cell.elevator != 0 && cell.liftDir != 0; }

// The height of the ball's centre when it rests on the top face of the
// cell's block.
inline float restHeightOn(const Cell& cell, float radius) { return cell.centre.z - 1.0f - radius; }

// How far the ball's centre is above the centre of the cell's block.
inline float heightAboveCentre(const Cell& cell, const Ball& ball) { return cell.centre.z - ball.position.z; }

// How far above its rest height the ball still counts as standing.
inline constexpr double kGroundTolerance = 0.1;

// When the ball stands on the block in belowCell (at most 0.1 above resting
// on it, or sunk into it), lifts or lowers it exactly to the rest height and
// returns true.
inline bool restOnGround(const Grid& grid, int32_t belowCell, Ball& ball)
{
    if (!isSolidGround(grid, belowCell)) {
        return false;
    }
    const Cell& ground = grid.cells[static_cast<size_t>(belowCell)];
    const double standingLimit = static_cast<double>(ball.radius) + 1.0 + kGroundTolerance;
    if (static_cast<double>(heightAboveCentre(ground, ball)) > standingLimit) {
        return false;
    }
    ball.position.z = restHeightOn(ground, ball.radius);
    return true;
}
