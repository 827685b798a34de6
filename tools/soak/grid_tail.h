#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"

// The records past the loaded grid, as the last load left them. Play never
// has a reason to write there, so any change is a write through a bad index.
struct GridTail {
    int64_t first = 0;  // the grid's cell count when it was kept
    std::vector<Cell> cells;
};

// Keeps the first `reach` records past the grid (all of them by default).
GridTail keepTail(const Grid& grid, int64_t reach = kGridCapacity);

// The first kept record, among the first `reach` of them, that is no longer
// bit for bit as kept.
std::optional<std::string> tailChange(const Grid& grid, const GridTail& tail, int64_t reach);
