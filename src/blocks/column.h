#pragma once

#include <cstdint>

#include "world/grid.h"

// One vertical column of the grid, addressed by layer. The block rules look
// a few layers past the grid's top and bottom faces; there a layer reads as
// an empty cell and a mark written to it is dropped, so those rules need no
// edge cases of their own and never touch a record outside the grid.
class Column {
public:
    Column(Grid& grid, int32_t ix, int32_t iy) : grid_(grid), ix_(ix), iy_(iy) {}

    bool contains(int32_t iz) const { return iz >= 0 && iz < grid_.dims.dimZ; }

    // The cell in layer iz, or an empty stand-in outside the grid.
    const Cell& at(int32_t iz) const;

    // The record in layer iz, which must lie inside the grid.
    Cell& record(int32_t iz);

    // The index of layer iz's cell, or -1 outside the grid.
    int32_t index(int32_t iz) const;

    // Sets layer iz's liftMark; nothing outside the grid.
    void setLiftMark(int32_t iz, int32_t mark);

    // Empties layer iz, which must lie inside the grid.
    void reset(int32_t iz) { resetCell(grid_, ix_, iy_, iz); }

    Grid& grid() { return grid_; }

private:
    Grid& grid_;
    int32_t ix_;
    int32_t iy_;
    const Cell outside_{};
};
