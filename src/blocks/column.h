#pragma once

#include <cstddef>
#include <cstdint>

#include "model/grid.h"

// One vertical column of the grid, addressed by layer. The block rules look
// a few layers past the grid's top and bottom faces; there a layer reads as
// an empty cell and a mark written to it is dropped, so those rules need no
// edge cases of their own and never touch a record outside the grid.
class Column {
public:
    Column(Grid& grid, int32_t ix, int32_t iy)
        : grid_(grid), first_(cellIndex(grid.dims, ix, iy, 0)), layerStride_(grid.dims.dimX * grid.dims.dimY), ix_(ix),
          iy_(iy)
    {
    }

    bool contains(int32_t iz) const { return iz >= 0 && iz < grid_.dims.dimZ; }

    // The cell in layer iz, or an empty stand-in outside the grid.
    const Cell& at(int32_t iz) const { return contains(iz) ? grid_.cells[slot(iz)] : kOutsideCell; }

    // The record in layer iz, which must lie inside the grid.
    Cell& record(int32_t iz) { return grid_.cells[slot(iz)]; }

    // The index of layer iz's cell, or -1 outside the grid.
    int32_t index(int32_t iz) const { return contains(iz) ? first_ + layerStride_ * iz : -1; }

    // Sets layer iz's liftMark; nothing outside the grid.
    void setLiftMark(int32_t iz, int32_t mark)
    {
        if (contains(iz)) {
            record(iz).liftMark = mark;
        }
    }

    // Empties layer iz, which must lie inside the grid.
    void reset(int32_t iz) { resetCell(grid_, ix_, iy_, iz); }

    Grid& grid() { return grid_; }

private:
    // Every tick builds a column for each elevator and each cell of the
    // falling pass, so the addressing is kept inline and cheap.
    static inline const Cell kOutsideCell{};

    size_t slot(int32_t iz) const { return static_cast<size_t>(first_ + layerStride_ * iz); }

    Grid& grid_;
    int32_t first_;
    int32_t layerStride_;
    int32_t ix_;
    int32_t iy_;
};
