/*
 * Finds the cells around the ball's grid vertex by probing half a unit from it along each axis; a
 * probe outside the grid stores -1.
 */
#include "model/ball.h"

#include "model/grid.h"

namespace {

constexpr Vec3f kNeighbourOffsets[8] = {
    {-0.5f, -0.5f, -0.5f}, {+0.5f, -0.5f, -0.5f}, {+0.5f, +0.5f, -0.5f}, {-0.5f, +0.5f, -0.5f},
    {-0.5f, -0.5f, +0.5f}, {+0.5f, -0.5f, +0.5f}, {+0.5f, +0.5f, +0.5f}, {-0.5f, +0.5f, +0.5f},
};

}  // namespace

void updateNeighbourCells(Ball& ball, const Grid& grid)
{
    for (int k = 0; k < 8; ++k) {
        ball.neighbourCells[k] = cellIndexAt(grid, ball.gridVertex() + kNeighbourOffsets[k]);
    }
}
