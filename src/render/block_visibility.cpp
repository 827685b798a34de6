/*
 * Tests single cells for drawing and bounds the box of cells worth testing. In play, both use the
 * same reach around the ball's last cell, so a change to one must be matched in the other.
 */
#include "render/block_visibility.h"

#include <algorithm>
#include <cstdlib>

#include "model/game.h"

namespace {

constexpr int kDrawReach = 8;

bool withinReach(const Cell& cell, const Cell& around)
{
    return std::abs(cell.ix - around.ix) <= kDrawReach && std::abs(cell.iy - around.iy) <= kDrawReach &&
           std::abs(cell.iz - around.iz) <= kDrawReach;
}

}  // namespace

bool blockDrawn(const Game& game, const Cell& cell)
{
    if (cell.occupied == 0 || cell.ghost == 1) {
        return false;
    }
    // The index is read only in play, and must then name a cell of the grid.
    return !stageInPlay(game.state) ||
           withinReach(cell, game.grid.cells[static_cast<size_t>(game.camera.lastBallCell)]);
}

CellBox drawnRegion(const Game& game)
{
    const GridDims& dims = game.grid.dims;
    CellBox box;
    if (cellCount(dims) == 0) {
        return box;
    }
    box.high[0] = dims.dimX - 1;
    box.high[1] = dims.dimY - 1;
    box.high[2] = dims.dimZ - 1;
    if (stageInPlay(game.state)) {
        const Cell& ball = game.grid.cells[static_cast<size_t>(game.camera.lastBallCell)];
        const int32_t around[3] = {ball.ix, ball.iy, ball.iz};
        for (int axis = 0; axis < 3; ++axis) {
            // Clipped to the grid: with dimX 12 and the ball at ix 10, the box runs from 2 to 11.
            box.low[axis] = std::max(0, around[axis] - kDrawReach);
            box.high[axis] = std::min(box.high[axis], around[axis] + kDrawReach);
        }
    }
    return box;
}
