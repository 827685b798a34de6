#include <cstddef>

#include "model/game.h"
#include "blocks/block_kind.h"
#include "blocks/block_pass.h"
#include "blocks/block_speed.h"
#include "blocks/column.h"
#include "blocks/support.h"

namespace {

// The block in D (two below) is rising into B (just below): C lands on it
// once its centre is within 2 of D's. True when the landing test applied,
// whether or not C landed.
bool landOnRisingBlock(Column& column, int32_t iz)
{
    if (!column.contains(iz + 2) || column.at(iz + 1).liftMark != 1) {
        return false;
    }
    Cell& block = column.record(iz);
    const Cell& rising = column.at(iz + 2);
    if (block.centre.z + 2.0f < rising.centre.z) {
        return true;
    }
    Cell& below = column.record(iz + 1);
    copyBlockKind(column.grid(), block, below);
    column.reset(iz);
    below.centre.z = rising.centre.z - 2.0f;
    block.liftMark = 1;  // the landed block reaches up into C
    below.liftMark = 0;
    for (int32_t k = iz; column.contains(k); ++k) {
        if (column.at(k).elevator != 0) {
            column.record(k).liftDir = 0;
            break;
        }
    }
    return true;
}

// C has travelled a whole cell: it moves into B, or leaves the grid from
// the bottom layer. In B it falls on unless the block in D holds it up.
void crossIntoCellBelow(Column& column, int32_t iz)
{
    if (!column.contains(iz + 1)) {
        column.reset(iz);
        return;
    }
    Cell& below = column.record(iz + 1);
    copyBlockKind(column.grid(), column.record(iz), below);
    column.reset(iz);
    if (!holdsUp(column.at(iz + 2))) {
        below.fallState = 1;
    }
}

// One tick of the falling block in layer iz.
void fallStep(Game& game, Column& column, int32_t iz)
{
    Cell& block = column.record(iz);
    block.centre.z = movedBy(block.centre.z, kLiftSpeed);
    if (block.ghost == 1) {
        game.goalMarker.position.z = block.centre.z;
    }
    if (landOnRisingBlock(column, iz)) {
        return;
    }
    if (block.centre.z >= static_cast<float>(2 * block.iz + 2)) {
        crossIntoCellBelow(column, iz);
    }
}

}  // namespace

// Each column from the bottom layer up, so that a block crossing into the
// cell below is not moved again in this tick and the block above it already
// finds its old cell empty. A fall touches nothing outside its own column,
// so the columns are interleaved layer by layer, and within a layer only the
// marked records can be falling; a marked record found at rest loses its
// mark. A layer without marks is passed over: the next layer up is the one
// of the last mark above the layer just done.
void fallingPass(Game& game)
{
    Grid& grid = game.grid;
    CellMarks& marks = grid.fallingMarks;
    const int64_t layerSize = static_cast<int64_t>(grid.dims.dimX) * grid.dims.dimY;
    for (int64_t last = marks.previous(cellCount(grid.dims) - 1, 0); last >= 0;) {
        const auto iz = static_cast<int32_t>(last / layerSize);
        const int64_t begin = layerSize * iz;
        const int64_t end = begin + layerSize;
        for (int64_t index = marks.next(begin, end); index < end; index = marks.next(index + 1, end)) {
            const Cell& cell = grid.cells[static_cast<size_t>(index)];
            if (!isFalling(cell)) {
                marks.clear(index);
                continue;
            }
            Column column(grid, cell.ix, cell.iy);
            fallStep(game, column, iz);
        }
        last = marks.previous(begin - 1, 0);
    }
}
