/*
 * Makes a stage in which as much as possible moves at once, sets its blocks falling and counts
 * what moves. Lift columns and falling columns alternate like a chessboard, and liftColumn decides
 * which is which both when the bytes are made and in startFalls. startFalls therefore suits a grid
 * built from worstGridStage.
 */
#include "worst_grid.h"

#include "model/grid.h"
#include "world/stage_file.h"

namespace {

constexpr int kSide = 40;
constexpr int kFloor = kSide - 1;
// z grows downwards: the floor is 39, the lifts start at 37 and 20, and their riders sit one cell
// above, at 36 and 19.
constexpr int kLowerLift = kSide - 3;
constexpr int kUpperLift = kSide / 2;
constexpr int kHighestFaller = 10;

bool liftColumn(int x, int y) { return (x + y) % 2 == 0; }

uint8_t cellType(int x, int y, int z)
{
    if (z == kFloor) {
        return kPlainBlock;
    }
    if (liftColumn(x, y)) {
        if (z == kLowerLift || z == kUpperLift) {
            return kBlueBlock;
        }
        if (z == kLowerLift - 1 || z == kUpperLift - 1) {
            return (x + z) % 3 == 0 ? kRedBlock : kGreenBlock;
        }
        return kEmpty;
    }
    // Blocks at z = 0, 2, 4, 6, 8 and 10, with a gap below each and free cells from 11 down to 38.
    if (z <= kHighestFaller && z % 2 == 0) {
        // z is even here, so the colour follows y alone: red for even y, green for odd.
        return (y + z) % 2 == 0 ? kRedBlock : kGreenBlock;
    }
    return kEmpty;
}

}  // namespace

std::vector<uint8_t> worstGridStage()
{
    // The ball starts on the floor of a falling column, the goal is far off.
    std::vector<uint8_t> bytes = {kSide, kSide, kSide, 1, 0, kFloor - 1, kSide - 2, kSide - 1, kFloor - 1};
    // x must run fastest and z slowest, the order in which the cells are stored.
    for (int z = 0; z < kSide; ++z) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                bytes.push_back(cellType(x, y, z));
            }
        }
    }
    return bytes;
}

int64_t startFalls(Grid& grid)
{
    int64_t falling = 0;
    const int64_t count = cellCount(grid.dims);
    for (int64_t i = 0; i < count; ++i) {
        Cell& cell = grid.cells[static_cast<size_t>(i)];
        if (cell.falls == 1 && cell.ghost == 0 && !liftColumn(cell.ix, cell.iy)) {
            cell.fallState = 1;
            ++falling;
        }
    }
    return falling;
}

GridActivity gridActivity(const Grid& grid)
{
    GridActivity activity;
    const int64_t count = cellCount(grid.dims);
    for (int64_t i = 0; i < count; ++i) {
        const Cell& cell = grid.cells[static_cast<size_t>(i)];
        activity.movingElevators += cell.elevator == 1 && cell.liftDir != 0 ? 1 : 0;
        activity.fallingBlocks += cell.fallState == 1 ? 1 : 0;
    }
    return activity;
}
