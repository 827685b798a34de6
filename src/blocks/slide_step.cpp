#include <cstddef>
#include <optional>

#include "model/directions.h"
#include "model/game.h"
#include "blocks/block_pass.h"
#include "blocks/block_speed.h"
#include "blocks/column.h"
#include "blocks/support.h"

namespace {

// The neighbour a slideDir code points to, one cell along x or y.
struct SlideDirection {
    int32_t dx = 0;
    int32_t dy = 0;
};

// Nothing for kSlideAtRest and any value that is not a direction.
std::optional<SlideDirection> directionOf(int32_t slideDir)
{
    switch (slideDir) {
    case kSlidePlusX:
        return SlideDirection{1, 0};
    case kSlideMinusX:
        return SlideDirection{-1, 0};
    case kSlidePlusY:
        return SlideDirection{0, 1};
    case kSlideMinusY:
        return SlideDirection{0, -1};
    default:
        return std::nullopt;
    }
}

// Moves the sliding block's centre one step; true once it has travelled a
// whole cell.
bool slideMove(Cell& cell, SlideDirection direction)
{
    const bool alongX = direction.dx != 0;
    const int32_t sign = alongX ? direction.dx : direction.dy;
    float& coordinate = alongX ? cell.centre.x : cell.centre.y;
    const int32_t gridCoordinate = alongX ? cell.ix : cell.iy;
    coordinate = movedBy(coordinate, static_cast<float>(sign) * kSlideSpeed);
    if (sign > 0) {
        return coordinate >= static_cast<float>(2 * gridCoordinate + 2);
    }
    return coordinate <= static_cast<float>(2 * gridCoordinate - 2);
}

}  // namespace

void slideStep(Game& game, int32_t index)
{
    Grid& grid = game.grid;
    Cell& cell = grid.cells[static_cast<size_t>(index)];
    const std::optional<SlideDirection> direction = directionOf(cell.slideDir);
    if (!direction || !slideMove(cell, *direction)) {
        return;
    }
    // The push only chooses targets inside the grid.
    const int32_t tx = cell.ix + direction->dx;
    const int32_t ty = cell.iy + direction->dy;
    const int32_t iz = cell.iz;
    makeGreenBlock(grid, tx, ty, iz);
    resetCell(grid, cell.ix, cell.iy, iz);
    Column target(grid, tx, ty);
    if (!holdsUp(target.at(iz + 1))) {
        target.record(iz).fallState = 1;  // falls from this tick's falling pass on
    }
}
