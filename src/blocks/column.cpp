/*
 * Turns a layer of one column into a grid record: at, index and setLiftMark check the range first,
 * while record does not and needs a layer inside the grid.
 */
#include "blocks/column.h"

#include <cstddef>

const Cell& Column::at(int32_t iz) const
{
    if (!contains(iz)) {
        return outside_;
    }
    return grid_.cells[static_cast<size_t>(cellIndex(grid_.dims, ix_, iy_, iz))];
}

Cell& Column::record(int32_t iz)
{
    return grid_.cells[static_cast<size_t>(cellIndex(grid_.dims, ix_, iy_, iz))];
}

int32_t Column::index(int32_t iz) const
{
    return contains(iz) ? cellIndex(grid_.dims, ix_, iy_, iz) : -1;
}

void Column::setLiftMark(int32_t iz, int32_t mark)
{
    if (contains(iz)) {
        record(iz).liftMark = mark;
    }
}
