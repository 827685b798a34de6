#include "model/grid.h"

#include <cstddef>

#include "model/truncation.h"

namespace {

// One axis of cellIndexAt: -1 when outside 0..n-1.
int32_t axisCell(float c, int32_t n)
{
    const int32_t t = truncateTowardZero(static_cast<double>(c) + 1.0);
    const int32_t k = t / 2;
    return (k < 0 || k >= n) ? -1 : k;
}

Vec3f gridCentre(int32_t ix, int32_t iy, int32_t iz)
{
    return {static_cast<float>(2 * ix), static_cast<float>(2 * iy), static_cast<float>(2 * iz)};
}

void writeResetValues(Cell& cell, int32_t ix, int32_t iy, int32_t iz)
{
    cell.occupied = 0;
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

Cell& cellAt(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    return grid.cells[static_cast<size_t>(cellIndex(grid.dims, ix, iy, iz))];
}

}  // namespace

int64_t cellCount(const GridDims& dims)
{
    if (dims.dimX <= 0 || dims.dimY <= 0 || dims.dimZ <= 0) {
        return 0;
    }
    return static_cast<int64_t>(dims.dimX) * dims.dimY * dims.dimZ;
}

bool insideGrid(const GridDims& dims, int32_t ix, int32_t iy, int32_t iz)
{
    return ix >= 0 && ix < dims.dimX && iy >= 0 && iy < dims.dimY && iz >= 0 && iz < dims.dimZ;
}

int32_t cellIndexAt(const Grid& grid, Vec3f position)
{
    const int32_t kx = axisCell(position.x, grid.dims.dimX);
    const int32_t ky = axisCell(position.y, grid.dims.dimY);
    const int32_t kz = axisCell(position.z, grid.dims.dimZ);
    if (kx < 0 || ky < 0 || kz < 0) {
        return -1;
    }
    return cellIndex(grid.dims, kx, ky, kz);
}

void initGrid(Grid& grid, int32_t dimX, int32_t dimY, int32_t dimZ)
{
    grid.dims = {dimX, dimY, dimZ};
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
    writeResetValues(cellAt(grid, ix, iy, iz), ix, iy, iz);
}

void makeRedBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = cellAt(grid, ix, iy, iz);
    cell.occupied = 1;
    cell.hitsLeft = 2;
    cell.falls = 1;
    cell.liftMark = 0;
}

void makeGreenBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = cellAt(grid, ix, iy, iz);
    cell.occupied = 1;
    cell.pushable = 1;
    cell.falls = 1;
    cell.liftMark = 0;
}

void makeGoalCell(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = cellAt(grid, ix, iy, iz);
    cell.occupied = 1;
    cell.falls = 1;
    cell.ghost = 1;
}

void makeBlueBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz)
{
    Cell& cell = cellAt(grid, ix, iy, iz);
    cell.occupied = 1;
    cell.elevator = 1;
    cell.liftMark = 0;
    cell.liftDir = 0;
}

void clearStageRegion(Grid& grid)
{
    constexpr int32_t kRegion = 30;
    for (int32_t iz = 0; iz < kRegion; ++iz) {
        for (int32_t iy = 0; iy < kRegion; ++iy) {
            for (int32_t ix = 0; ix < kRegion; ++ix) {
                const int64_t index = ix + static_cast<int64_t>(grid.dims.dimX) * (iy + static_cast<int64_t>(grid.dims.dimY) * iz);
                if (index < 0 || index >= kGridCapacity) {
                    continue;
                }
                writeResetValues(grid.cells[static_cast<size_t>(index)], ix, iy, iz);
            }
        }
    }
}
