#include "soak/reused_game.h"

#include <algorithm>
#include <cstddef>

namespace {

// `to` takes a copy of `from` in new storage: what it held is freed, not
// kept for reuse.
template <typename T>
void replace(T& to, const T& from)
{
    to = T(from);
}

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

// Every field but the platform and the folder, which a game keeps for life.
// The grid is copied as far as `records`; the others are replaced. A field
// added to Game must be added here.
void copyState(Game& to, const Game& from, int64_t records)
{
    replace(to.state, from.state);
    replace(to.settings, from.settings);
    replace(to.settingsRead, from.settingsRead);
    replace(to.settingsStore, from.settingsStore);
    replace(to.playerStageFolder, from.playerStageFolder);
    replace(to.soundBuffers, from.soundBuffers);
    replace(to.soundLoaded, from.soundLoaded);
    replace(to.stopGate, from.stopGate);
    replace(to.greenGate, from.greenGate);
    replace(to.fallGate, from.fallGate);
    copyGrid(to.grid, from.grid, records);
    replace(to.ball, from.ball);
    replace(to.candidateBall, from.candidateBall);
    replace(to.moveDir, from.moveDir);
    replace(to.moving, from.moving);
    replace(to.keyReleased, from.keyReleased);
    replace(to.jumpMode, from.jumpMode);
    replace(to.jumpState, from.jumpState);
    replace(to.pushBlocked, from.pushBlocked);
    replace(to.goalTimer, from.goalTimer);
    replace(to.titleSelection, from.titleSelection);
    replace(to.pad, from.pad);
    replace(to.hint, from.hint);
    replace(to.currentStage, from.currentStage);
    replace(to.endingCounter, from.endingCounter);
    replace(to.endingDrawn, from.endingDrawn);
    replace(to.openedFileMode, from.openedFileMode);
    replace(to.openedFile, from.openedFile);
    replace(to.waitEndMs, from.waitEndMs);
    replace(to.stageList, from.stageList);
    replace(to.stageListing, from.stageListing);
    replace(to.stageLoads, from.stageLoads);
    replace(to.history, from.history);
    replace(to.captionTicks, from.captionTicks);
    replace(to.captionLoad, from.captionLoad);
    replace(to.helpShown, from.helpShown);
    replace(to.ballMesh, from.ballMesh);
    replace(to.goalMarker, from.goalMarker);
    replace(to.camera, from.camera);
}

}  // namespace

ReusedGame::ReusedGame(Platform& platform, const std::filesystem::path& root)
    : pristine_(pristinePlatform_, root), game_(platform, root)
{
}

void ReusedGame::restore() { copyState(game_, pristine_, kGridCapacity); }

void ReusedGame::restoreAfterOneStage()
{
    copyState(game_, pristine_, std::max(recordsWritten(pristine_.grid.dims), recordsWritten(game_.grid.dims)));
}
