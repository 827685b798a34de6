#include "model/grid.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int64_t kStageRegion = 30;  // cells along each side of the region a load clears

int64_t columnStart(const Grid& grid, int32_t ix, int32_t iy) { return occupancyBitAt(grid.dims, ix, iy, 0); }

// Writes a record's occupied and, for a record of the grid, its bit.
void setOccupied(Grid& grid, int64_t index, int32_t occupied)
{
    grid.cells[static_cast<size_t>(index)].occupied = occupied;
    // A record past the grid has no bit of its own. In a 10x10x10 grid index 1000 would work out
    // to bit 10, the top layer of the next column. The test also keeps a grid without cells from
    // dividing by zero in occupancyBit.
    if (index >= cellCount(grid.dims)) {
        return;
    }
    const int64_t bit = occupancyBit(grid.dims, index);
    if (occupied == 1) {
        grid.columnOccupancy.set(bit);
    } else {
        grid.columnOccupancy.clear(bit);
    }
}

// What a reset writes into a record besides occupied and its bit.
void writeEmptyFields(Cell& cell, int32_t ix, int32_t iy, int32_t iz)
{
    cell.centre = gridCentre(ix, iy, iz);
    cell.fallState = -1;
    cell.slideDir = kSlideAtRest;
    cell.ghost = 0;
    cell.pushable = 0;
    cell.falls = 0;
    cell.hitsLeft = -1;
    cell.elevator = 0;
    cell.liftDir = 0;
    cell.liftMark = 0;
}

void writeResetValues(Grid& grid, int64_t index, int32_t ix, int32_t iy, int32_t iz)
{
    setOccupied(grid, index, 0);
    writeEmptyFields(grid.cells[static_cast<size_t>(index)], ix, iy, iz);
}

Cell& cellAt(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    return grid.cells[static_cast<size_t>(cellIndex(grid.dims, ix, iy, iz))];
}

// A record that becomes a block: occupied, and it may start moving from now
// on.
Cell& madeBlockAt(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    const int32_t index = cellIndex(grid.dims, ix, iy, iz);
    markMotion(grid, index);
    setOccupied(grid, index, 1);
    return grid.cells[static_cast<size_t>(index)];
}

// A red or green block: it falls when its support goes, and no elevator
// carries it yet.
Cell& madeLooseBlockAt(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = madeBlockAt(grid, ix, iy, iz);
    cell.falls = 1;
    cell.liftMark = 0;
    return cell;
}

}  // namespace

Vec3f gridCentre(int32_t ix, int32_t iy, int32_t iz)
{
    // Cells are two units wide, so cell 3 is centred at 6 and spans 5 to 7.
    return {static_cast<float>(2 * ix), static_cast<float>(2 * iy), static_cast<float>(2 * iz)};
}

bool insideGrid(const GridDims& dims, int32_t ix, int32_t iy, int32_t iz)
{
    return ix >= 0 && ix < dims.dimX && iy >= 0 && iy < dims.dimY && iz >= 0 && iz < dims.dimZ;
}

void markMotion(Grid& grid, int32_t index)
{
    grid.movingMarks.set(index);
    grid.fallingMarks.set(index);
}

void noteCellsWritten(Grid& grid, int64_t count)
{
    grid.movingMarks.setAll();
    grid.fallingMarks.setAll();
    for (int64_t index = 0; index < count; ++index) {
        // Writes the field back unchanged to bring its bit into line, so the dimensions must
        // already be those of the written records.
        setOccupied(grid, index, grid.cells[static_cast<size_t>(index)].occupied);
    }
}

int32_t occupiedLayerBelow(const Grid& grid, int32_t ix, int32_t iy, int32_t from)
{
    // A column's bits lie side by side, top layer first. With dimX 10 and dimZ 10, column (2, 1)
    // starts at bit 120, and a find at bit 124 means layer 4. A search without a find returns end,
    // which becomes dimZ.
    const int64_t start = columnStart(grid, ix, iy);
    const int64_t end = start + grid.dims.dimZ;
    return static_cast<int32_t>(grid.columnOccupancy.next(start + std::max(from, 0), end) - start);
}

int32_t occupiedLayerAbove(const Grid& grid, int32_t ix, int32_t iy, int32_t from)
{
    const int64_t start = columnStart(grid, ix, iy);
    const int32_t last = std::min(from, grid.dims.dimZ - 1);
    // Without a find, previous returns start - 1, which becomes -1; a negative from ends the same
    // way.
    return static_cast<int32_t>(grid.columnOccupancy.previous(start + last, start) - start);
}

void initGrid(Grid& grid, int32_t dimX, int32_t dimY, int32_t dimZ)
{
    grid.dims = {dimX, dimY, dimZ};
    const int64_t count = cellCount(grid.dims);
    // Records below count are about to be overwritten, so the cleared tail can start no earlier
    // than there. The dimensions must give at most kGridCapacity cells.
    grid.clearedTail.from = std::max(grid.clearedTail.from, count);
    // Only the grid's own bits are ever read, and a larger grid clears its own.
    grid.columnOccupancy.clearBelow(count);
    for (int32_t iz = 0; iz < dimZ; ++iz) {
        for (int32_t iy = 0; iy < dimY; ++iy) {
            for (int32_t ix = 0; ix < dimX; ++ix) {
                Cell& cell = cellAt(grid, ix, iy, iz);
                cell = Cell{};
                cell.centre = gridCentre(ix, iy, iz);
                cell.ix = ix;
                cell.iy = iy;
                cell.iz = iz;
            }
        }
    }
}

void resetCell(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    writeResetValues(grid, cellIndex(grid.dims, ix, iy, iz), ix, iy, iz);
}

void resetEveryCell(Grid& grid)
{
    const GridDims& dims = grid.dims;
    grid.columnOccupancy.clearBelow(cellCount(dims));
    size_t index = 0;
    for (int32_t iz = 0; iz < dims.dimZ; ++iz) {
        for (int32_t iy = 0; iy < dims.dimY; ++iy) {
            for (int32_t ix = 0; ix < dims.dimX; ++ix) {
                Cell& cell = grid.cells[index++];
                cell.occupied = 0;
                writeEmptyFields(cell, ix, iy, iz);
            }
        }
    }
}

void makePlainBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    // No motion mark is needed, as this sets no field that lets a block move.
    setOccupied(grid, cellIndex(grid.dims, ix, iy, iz), 1);
}

void makeRedBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz) { madeLooseBlockAt(grid, ix, iy, iz).hitsLeft = 2; }

void makeGreenBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz) { madeLooseBlockAt(grid, ix, iy, iz).pushable = 1; }

void makeGoalCell(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = madeBlockAt(grid, ix, iy, iz);
    cell.falls = 1;
    cell.ghost = 1;
}

void makeBlueBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = madeBlockAt(grid, ix, iy, iz);
    cell.elevator = 1;
    cell.liftMark = 0;
    cell.liftDir = 0;
}

int64_t stageRegionEnd(const GridDims& dims)
{
    const int64_t rowLength = dims.dimX;
    const int64_t layerSize = rowLength * dims.dimY;
    // The far corner (29, 29, 29) has the highest index. For 10x10x10 that is 29 * 111 = 3219, so
    // the end is 3220; larger grids are cut off at the capacity.
    return std::min<int64_t>(kGridCapacity, (kStageRegion - 1) * (1 + rowLength + layerSize) + 1);
}

void clearStageRegion(Grid& grid, int64_t from)
{
    from = std::max<int64_t>(from, 0);
    const int64_t rowLength = grid.dims.dimX;
    const int64_t layerSize = rowLength * grid.dims.dimY;
    int64_t end = stageRegionEnd(grid.dims);
    if (grid.clearedTail.dims == grid.dims) {
        end = std::min(end, std::max(from, grid.clearedTail.from));
    }
    // Each index is written once, with the block position a walk of the
    // block (x fastest, z slowest) writes it with last: the highest layer
    // that reaches it, then the highest row there. A lower layer reaches an
    // index only if the highest one does, so that is the only one to try.
    for (int64_t index = from; index < end; ++index) {
        const int64_t iz = layerSize > 0 ? std::min(kStageRegion - 1, index / layerSize) : kStageRegion - 1;
        const int64_t inLayer = index - iz * layerSize;
        const int64_t iy = rowLength > 0 ? std::min(kStageRegion - 1, inLayer / rowLength) : kStageRegion - 1;
        const int64_t ix = inLayer - iy * rowLength;
        if (ix < kStageRegion) {
            writeResetValues(grid, index, static_cast<int32_t>(ix), static_cast<int32_t>(iy), static_cast<int32_t>(iz));
        }
    }
    grid.clearedTail = {grid.dims, std::max(from, cellCount(grid.dims))};
}
