#pragma once

#include <cstdint>

#include "model/grid.h"

struct Game;

// A box of cell coordinates, both ends included on each axis; empty when
// any low end lies above its high end.
struct CellBox {
    int32_t low[3] = {0, 0, 0};
    int32_t high[3] = {-1, -1, -1};
};

// Whether the frame draws this cell: it holds a block, it is not the
// invisible goal cell, and while playing it lies within 8 cells on every
// axis of the cell the ball was last found in.
bool blockDrawn(const Game& game, const Cell& cell);

// The cells blockDrawn can pass: the whole grid, or while playing the
// grid's part within reach of the ball's cell.
CellBox drawnRegion(const Game& game);

// Hands every cell of the box, which lies within the grid, to visit in
// cell index order.
template <typename Visit>
void forEachCellIn(const Grid& grid, const CellBox& box, Visit visit)
{
    for (int32_t iz = box.low[2]; iz <= box.high[2]; ++iz) {
        for (int32_t iy = box.low[1]; iy <= box.high[1]; ++iy) {
            for (int32_t ix = box.low[0]; ix <= box.high[0]; ++ix) {
                visit(grid.cells[static_cast<size_t>(cellIndex(grid.dims, ix, iy, iz))]);
            }
        }
    }
}
