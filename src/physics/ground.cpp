/*
 * Finds the cell under or over another in the grid and settles the ball on the block beneath it.
 * Both z and the layer index grow downwards, so a smaller z is higher. Cells are passed as
 * indices, with -1 for no cell, and the result of cellBelow can go straight into restOnGround,
 * which turns -1 away through isSolidGround.
 */
#include "physics/ground.h"

#include <cstddef>

namespace {

// How far above its rest height the ball still counts as standing.
constexpr double kGroundTolerance = 0.1;

const Cell& cellAt(const Grid& grid, int32_t index) { return grid.cells[static_cast<size_t>(index)]; }

}  // namespace

int32_t cellBelow(const Grid& grid, int32_t index)
{
    if (index == -1) {
        return -1;
    }
    const Cell& cell = cellAt(grid, index);
    if (cell.iz + 1 == grid.dims.dimZ) {
        return -1;
    }
    return cellIndex(grid.dims, cell.ix, cell.iy, cell.iz + 1);
}

// The index must name a cell: unlike cellBelow, this does not accept -1.
int32_t cellAbove(const Grid& grid, int32_t index)
{
    const Cell& cell = cellAt(grid, index);
    if (cell.iz == 0) {
        return -1;
    }
    return cellIndex(grid.dims, cell.ix, cell.iy, cell.iz - 1);
}

bool isSolidGround(const Grid& grid, int32_t index)
{
    if (index == -1) {
        return false;
    }
    const Cell& cell = cellAt(grid, index);
    return cell.occupied == 1 && cell.ghost == 0;
}

bool isMovingElevator(const Cell& cell) { return cell.elevator != 0 && cell.liftDir != 0; }

float restHeightOn(const Cell& cell, float radius) { return cell.centre.z - 1.0f - radius; }

float heightAboveCentre(const Cell& cell, const Ball& ball) { return cell.centre.z - ball.position.z; }

bool restOnGround(const Grid& grid, int32_t belowCell, Ball& ball)
{
    if (!isSolidGround(grid, belowCell)) {
        return false;
    }
    const Cell& ground = cellAt(grid, belowCell);
    // With a radius of 0.5 the limit is 1.6: a ball 1.55 above the centre is set to 1.5, one at
    // 1.7 is left alone.
    const double standingLimit = static_cast<double>(ball.radius) + 1.0 + kGroundTolerance;
    if (static_cast<double>(heightAboveCentre(ground, ball)) > standingLimit) {
        return false;
    }
    ball.position.z = restHeightOn(ground, ball.radius);
    return true;
}
