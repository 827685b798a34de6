/*
 * Stores a game at rest as its differences from a base grid and puts it back. PlaySnapshot::take
 * compares the cells with built, keeps those that differ and builds a byte key from them along the
 * way; restore copies built over the grid and lays the kept cells on top. Both therefore need the
 * same base grid, with no more cells than the game's own.
 */
#include "app/play_snapshot.h"

#include <cstring>

#include "model/grid.h"

namespace {

template <typename Value>
void appendBytes(std::string& key, const Value& value)
{
    char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    key.append(bytes, sizeof(Value));
}

// Fields go in one by one, so any padding in Cell and the record's fixed coordinates stay out of
// the key; the leading index tells equal cells in different places apart.
void appendCell(std::string& key, int32_t index, const Cell& cell)
{
    for (const auto value : {index, cell.occupied, cell.hitsLeft, cell.falls, cell.pushable, cell.elevator,
                             cell.liftMark, cell.ghost, cell.slideDir, cell.fallState, cell.liftDir}) {
        appendBytes(key, value);
    }
    appendBytes(key, cell.centre);
}

}  // namespace

bool sameInPlay(const Cell& a, const Cell& b)
{
    return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.centre.z == b.centre.z &&
           a.occupied == b.occupied && a.hitsLeft == b.hitsLeft && a.falls == b.falls && a.pushable == b.pushable &&
           a.elevator == b.elevator && a.liftMark == b.liftMark && a.ghost == b.ghost && a.slideDir == b.slideDir &&
           a.fallState == b.fallState && a.liftDir == b.liftDir;
}

PlaySnapshot PlaySnapshot::take(const Game& game, const std::vector<Cell>& built)
{
    PlaySnapshot snapshot;
    // Cells are visited in rising index order, so equal sets of changes give the same key bytes.
    for (int32_t i = 0; i < static_cast<int32_t>(built.size()); ++i) {
        const Cell& cell = game.grid.cells[static_cast<size_t>(i)];
        if (!sameInPlay(cell, built[static_cast<size_t>(i)])) {
            snapshot.changedCells_.emplace_back(i, cell);
            appendCell(snapshot.key_, i, cell);
        }
    }
    snapshot.ball_ = game.ball;
    snapshot.candidateBall_ = game.candidateBall;
    snapshot.goalPoint_ = game.goalMarker.position;
    snapshot.jumpMode_ = game.jumpMode;
    snapshot.pushBlocked_ = game.pushBlocked;
    snapshot.moves_ = game.tally.moves;
    // At rest the ball's velocity is only the floor's small bounce, so its
    // position, the goal point and the mode tell states apart.
    appendBytes(snapshot.key_, game.ball.position);
    appendBytes(snapshot.key_, game.goalMarker.position);
    appendBytes(snapshot.key_, game.jumpMode);
    return snapshot;
}

void PlaySnapshot::restore(Game& game, const std::vector<Cell>& built) const
{
    std::copy(built.begin(), built.end(), game.grid.cells.begin());
    for (const auto& [index, cell] : changedCells_) {
        game.grid.cells[static_cast<size_t>(index)] = cell;
    }
    // The copy writes the records directly, so the grid is told of it afterwards, over the whole
    // range rather than only the changed cells.
    noteCellsWritten(game.grid, static_cast<int64_t>(built.size()));
    game.ball = ball_;
    game.candidateBall = candidateBall_;
    game.goalMarker.position = goalPoint_;
    game.jumpMode = jumpMode_;
    game.pushBlocked = pushBlocked_;
    game.tally = MoveTally{};
    game.tally.moves = moves_;
    game.moveDir = game.moving = game.keyReleased = game.jumpState = game.goalTimer = 0;
}
