/*
 * Detects when a play without input starts repeating itself. closedCycle has captureTickState copy
 * the game at a resting tick, then compares a fresh copy with it on each later call. It must be
 * called once per tick, because the number of calls is the cycle length it returns.
 */
#include "soak/settle_watch.h"

#include <cstddef>

#include "model/game.h"
#include "app/play_history.h"

void captureTickState(TickState& state, const Game& game)
{
    const Grid& grid = game.grid;
    // Only records and mark words below the stage's cell count are kept, so a small stage is cheap
    // to copy and compare.
    const int64_t count = cellCount(grid.dims);
    const auto keep = [count](std::vector<uint64_t>& words, const CellMarks& marks) {
        const std::span<const uint64_t> used = marks.wordsBelow(count);
        words.assign(used.begin(), used.end());
    };
    state.dims = grid.dims;
    state.cells.assign(grid.cells.begin(), grid.cells.begin() + static_cast<std::ptrdiff_t>(count));
    keep(state.movingMarks, grid.movingMarks);
    keep(state.fallingMarks, grid.fallingMarks);
    keep(state.columnOccupancy, grid.columnOccupancy);
    state.ball = game.ball;
    state.candidateBall = game.candidateBall;
    state.goalPosition = game.goalMarker.position;
    state.state = game.state;
    state.moveDir = game.moveDir;
    state.moving = game.moving;
    state.keyReleased = game.keyReleased;
    state.jumpMode = game.jumpMode;
    state.jumpState = game.jumpState;
    state.pushBlocked = game.pushBlocked;
    state.goalTimer = game.goalTimer;
    state.pad = game.pad;
    state.hintStatus = game.hint.status;
    state.hintRequest = game.hint.request;
    state.currentStage = game.currentStage;
    state.endingCounter = game.endingCounter;
    state.openedFileMode = game.openedFileMode;
    state.waitEndMs = game.waitEndMs;
}

// With a watch started at tick 10 and a state repeating every 2 ticks, tick 11 gives 0 and tick 12
// gives 2.
int SettleWatch::closedCycle(const Game& game, bool mayStart)
{
    if (watching_) {
        captureTickState(now_, game);
        ++ticksWatched_;
        if (now_ == start_) {
            watching_ = false;
            return ticksWatched_;
        }
        // A fourth mismatch ends the watch without returning, so this same tick can start the next
        // one below.
        watching_ = ticksWatched_ < kLongestCycle;
        if (watching_) {
            return 0;
        }
    }
    if (mayStart && worldAtRest(game)) {
        captureTickState(start_, game);
        watching_ = true;
        ticksWatched_ = 0;
    }
    return 0;
}
