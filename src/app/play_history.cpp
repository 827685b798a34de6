/*
 * Keeps a stack of snapshots for undo: noteTick records after each tick whether the ball stood
 * still, beginMove pushes a snapshot only if atRest agrees, and undo pops the last one and
 * restores it. The snapshots hold differences from one shared grid, built_, so they mean something
 * only together with it and for its dimensions. The free functions at the end pass their calls on
 * to the game's history if it has one.
 */
#include "app/play_history.h"

#include <cstddef>

#include "model/game.h"
#include "render/ball_roll.h"

namespace {

bool noRequests(const Game& game)
{
    return game.goalTimer == 0 && game.moveDir == 0 && game.moving == 0 && game.keyReleased == 0 && game.jumpState == 0;
}

}  // namespace

// A block starts to slide, fall or lift only with its record marked for the
// block phases, and a phase drops a mark only from a record it finds idle,
// so only the marked records can be moving.
bool blocksAtRest(const Game& game)
{
    const Grid& grid = game.grid;
    const int64_t count = cellCount(grid.dims);
    for (const CellMarks* marks : {&grid.movingMarks, &grid.fallingMarks}) {
        for (int64_t i = marks->next(0, count); i < count; i = marks->next(i + 1, count)) {
            const Cell& cell = grid.cells[static_cast<size_t>(i)];
            if (cell.slideDir > 0 || cell.fallState == 1 || cell.liftDir != 0) {
                return false;
            }
        }
    }
    return true;
}

void PlayHistory::noteTick(const Game& game)
{
    if (game.goalTimer > 0) {
        clear();
    }
    // Compared before lastPosition_ is overwritten below; the comparison is exact, so even the
    // smallest shift counts as movement.
    stillAtLastTick_ = noRequests(game) && game.ball.position == lastPosition_;
    lastPosition_ = game.ball.position;
}

bool PlayHistory::atRest(const Game& game) const
{
    return stillAtLastTick_ && stageInPlay(game.state) && noRequests(game) && blocksAtRest(game);
}

void PlayHistory::beginMove(const Game& game)
{
    if (!atRest(game)) {
        return;
    }
    if (dims_ != game.grid.dims) {
        clear();
    }
    // The base grid may be replaced only while no snapshot is held, since a held one stores its
    // differences from it.
    if (before_.empty()) {
        built_.assign(game.grid.cells.begin(),
                      game.grid.cells.begin() + static_cast<std::ptrdiff_t>(cellCount(game.grid.dims)));
        dims_ = game.grid.dims;
    }
    before_.push_back(PlaySnapshot::take(game, built_));
    // A second move begun before the next tick then finds the world not at rest and adds no
    // snapshot.
    stillAtLastTick_ = false;
}

bool PlayHistory::undo(Game& game)
{
    if (before_.empty() || dims_ != game.grid.dims) {
        clear();
        return false;
    }
    before_.back().restore(game, built_);
    before_.pop_back();
    updateBallMesh(game, 0.0f, 0.0f);
    lastPosition_ = game.ball.position;
    // The restored state is one of rest, so a new move can be recorded at once, without waiting
    // for a tick.
    stillAtLastTick_ = true;
    return true;
}

void PlayHistory::clear()
{
    before_.clear();
    built_.clear();
    dims_ = {};
}

void noteTick(Game& game)
{
    if (game.history) {
        game.history->noteTick(game);
    }
}

void beginMove(Game& game)
{
    if (game.history) {
        game.history->beginMove(game);
    }
}

void undoMove(Game& game)
{
    if (game.history) {
        game.history->undo(game);
    }
}

bool worldAtRest(const Game& game) { return game.history && game.history->atRest(game); }

void forgetMoves(Game& game)
{
    if (game.history) {
        game.history->clear();
    }
}
