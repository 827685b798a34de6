#pragma once

#include <cstdint>
#include <vector>

#include "model/cell.h"
#include "model/cell_marks.h"
#include "model/truncation.h"
#include "model/vec3f.h"

inline constexpr int kGridCapacity = 64000;

struct GridDims {
    int32_t dimX = 10;
    int32_t dimY = 10;
    int32_t dimZ = 10;

    friend bool operator==(const GridDims&, const GridDims&) = default;
};

// A cell position read from a stage file, in cells.
struct CellCoords {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    friend bool operator==(const CellCoords&, const CellCoords&) = default;
};

// The world of the loaded stage, with the values it was built from so that
// it can be rebuilt without its file. The storage is sized once, when the
// grid is constructed, and never grows or moves.
struct Grid {
    std::vector<Cell> cells = std::vector<Cell>(kGridCapacity);
    GridDims dims;
    std::vector<int32_t> stageTypes = std::vector<int32_t>(kGridCapacity, 0);
    CellCoords stageStart;
    CellCoords stageGoal;
    // The records the block pass and the falling pass may have to step:
    // elevators and sliding blocks, and falling loose blocks.
    CellMarks movingMarks{kGridCapacity};
    CellMarks fallingMarks{kGridCapacity};
    // Exactly the cells of the grid whose occupied is 1, column by column
    // (bit (ix + dimX * iy) * dimZ + iz), written with the field itself: an
    // elevator finds its column's stops without reading a record per layer.
    CellMarks columnOccupancy{kGridCapacity};
    // The records from `from` to the end of the stage region of `dims`,
    // all past the grid, still hold what clearStageRegion wrote under those
    // dimensions: nothing but that clear and initGrid writes past the grid,
    // so reloading a stage of the same shape need not write them again.
    struct ClearedTail {
        GridDims dims{0, 0, 0};
        int64_t from = kGridCapacity;

        friend bool operator==(const ClearedTail&, const ClearedTail&) = default;
    } clearedTail;

    friend bool operator==(const Grid&, const Grid&) = default;
};

// Number of cells of a grid with these dimensions; 0 when any is 0 or less.
inline int64_t cellCount(const GridDims& dims)
{
    if (dims.dimX <= 0 || dims.dimY <= 0 || dims.dimZ <= 0) {
        return 0;
    }
    return static_cast<int64_t>(dims.dimX) * dims.dimY * dims.dimZ;
}

// Whether the cell coordinates lie inside the grid.
bool insideGrid(const GridDims& dims, int32_t ix, int32_t iy, int32_t iz);

// Index of the cell at these coordinates, which must lie inside the grid.
inline int32_t cellIndex(const GridDims& dims, int32_t ix, int32_t iy, int32_t iz)
{
    return ix + dims.dimX * (iy + dims.dimY * iz);
}

// Where the record at these coordinates stands while its block is at rest.
Vec3f gridCentre(int32_t ix, int32_t iy, int32_t iz);

// One axis of cellIndexAt: the cell along an axis of `cells` cells that
// holds the coordinate, or -1 outside them. Inline, as the ball looks up
// eleven cells a tick.
inline int32_t cellAlongAxis(float coordinate, int32_t cells)
{
    const int32_t k = truncateTowardZero(static_cast<double>(coordinate) + 1.0) / 2;
    return (k < 0 || k >= cells) ? -1 : k;
}

// The index of the cell at these coordinates, each one from cellAlongAxis;
// -1 when any is.
inline int32_t cellIndexAt(const GridDims& dims, int32_t kx, int32_t ky, int32_t kz)
{
    if (kx < 0 || ky < 0 || kz < 0) {
        return -1;
    }
    return cellIndex(dims, kx, ky, kz);
}

// Index of the cell containing the world position, or -1 outside the grid.
// Truncates toward zero, so each axis' cell 0 reaches two units past the
// grid's low face.
inline int32_t cellIndexAt(const Grid& grid, Vec3f position)
{
    const GridDims& dims = grid.dims;
    return cellIndexAt(dims, cellAlongAxis(position.x, dims.dimX), cellAlongAxis(position.y, dims.dimY),
                       cellAlongAxis(position.z, dims.dimZ));
}

// Marks a record whose motion fields were written for both block phases to
// look at. Every write that can start a block moving goes through here or
// through the make functions below, which mark the record themselves.
void markMotion(Grid& grid, int32_t index);

// After records [0, count) were written wholesale: marks them all for both
// block phases and takes their occupancy into columnOccupancy.
void noteCellsWritten(Grid& grid, int64_t count);

// The bit of columnOccupancy for the record at index, one of the grid's.
inline int64_t occupancyBit(const GridDims& dims, int64_t index)
{
    const int64_t layerSize = static_cast<int64_t>(dims.dimX) * dims.dimY;
    return (index % layerSize) * dims.dimZ + index / layerSize;
}

// The record of a bit of columnOccupancy, one of the grid's.
inline int64_t indexOfOccupancyBit(const GridDims& dims, int64_t bit)
{
    const int64_t layerSize = static_cast<int64_t>(dims.dimX) * dims.dimY;
    return bit / dims.dimZ + layerSize * (bit % dims.dimZ);
}

// The same bit from the record's coordinates, without a division.
inline int64_t occupancyBitAt(const GridDims& dims, int32_t ix, int32_t iy, int32_t iz)
{
    return (ix + static_cast<int64_t>(dims.dimX) * iy) * dims.dimZ + iz;
}

// In column (ix, iy) of the grid: the first layer from `from` on toward the
// bottom (growing iz) that holds a block, or dimZ; and the first from `from`
// on toward the top, or -1.
int32_t occupiedLayerBelow(const Grid& grid, int32_t ix, int32_t iy, int32_t from);
int32_t occupiedLayerAbove(const Grid& grid, int32_t ix, int32_t iy, int32_t from);

void initGrid(Grid& grid, int32_t dimX, int32_t dimY, int32_t dimZ);
void resetCell(Grid& grid, int32_t ix, int32_t iy, int32_t iz);
// Every record of the grid reset as resetCell resets one, and their
// occupancy bits cleared a word at a time.
void resetEveryCell(Grid& grid);
void makePlainBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz);
void makeRedBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz);
void makeGreenBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz);
void makeGoalCell(Grid& grid, int32_t ix, int32_t iy, int32_t iz);
void makeBlueBlock(Grid& grid, int32_t ix, int32_t iy, int32_t iz);

// Resets a 30x30x30 block of indices under the dimensions in force (none
// negative), as the loaders do before a new stage replaces the old one.
// Indices past the last record are skipped, and so are those below `from`:
// a loader passes the new stage's cell count, since initGrid rewrites every
// record below it whole. Where positions of the block share an index, the
// record ends as a walk of the whole block in index order leaves it.
void clearStageRegion(Grid& grid, int64_t from);

// One past the last index clearStageRegion writes under these dimensions.
int64_t stageRegionEnd(const GridDims& dims);
