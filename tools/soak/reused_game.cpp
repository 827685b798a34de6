#include "soak/reused_game.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The grid's first `records` records and stage types, and all the rest of
// it, copied into the storage it has, which is always as large. A field
// added to Grid must be added here.
void copyGrid(Grid& to, const Grid& from, int64_t records)
{
    const auto count = static_cast<std::ptrdiff_t>(records);
    std::copy_n(from.cells.begin(), count, to.cells.begin());
    std::copy_n(from.stageTypes.begin(), count, to.stageTypes.begin());
    to.dims = from.dims;
    to.stageStart = from.stageStart;
    to.stageGoal = from.stageGoal;
    to.movingMarks = from.movingMarks;
    to.fallingMarks = from.fallingMarks;
    to.columnOccupancy = from.columnOccupancy;
    to.clearedTail = from.clearedTail;
}

// The records a load of a stage of these dimensions, or a play of it, can
// write: its own and those of the region a later load clears.
int64_t recordsWritten(const GridDims& dims) { return std::max(cellCount(dims), stageRegionEnd(dims)); }

}  // namespace

ReusedGame::ReusedGame(Platform& platform, const std::filesystem::path& root)
    : pristine_(root), pristineGrid_(std::move(pristine_.grid)), game_(platform, root)
{
}

void ReusedGame::restore() { restoreRecords(kGridCapacity); }

void ReusedGame::restoreAfterOneStage()
{
    restoreRecords(std::max(recordsWritten(pristineGrid_.dims), recordsWritten(game_.grid.dims)));
}

// The record is taken whole from a copy, so that what the play made it hold
// is freed rather than kept as spare capacity; the grid steps aside meanwhile,
// keeping its storage, and gets its records back by copyGrid.
void ReusedGame::restoreRecords(int64_t records)
{
    Grid grid = std::move(game_.grid);
    game_.record() = GameRecord(pristine_);
    game_.grid = std::move(grid);
    copyGrid(game_.grid, pristineGrid_, records);
}
