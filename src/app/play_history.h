#pragma once

#include <vector>

#include "model/grid.h"
#include "app/play_snapshot.h"

struct Game;

// The undo history of one stage: the state of rest before each move.
//
// At rest means: at the end of a tick of a stage in play, the goal is not
// reached, no walk or jump is asked for or under way (moveDir, moving,
// keyReleased and jumpState all 0), no block slides, falls or rides an
// elevator in motion, and the ball stands exactly where it stood at the end
// of the tick before. The ball's small bounce on the floor does not count:
// its velocity is kept with the state all the same. Between two ticks the
// world does not move, so a move that begins after a tick that ended at rest
// records the state as it is then.
//
// A move is a walk or jump the game accepts, a restart, or anything that
// follows from them, a fall out of the world among them. A move begun
// before the world came to rest after the last one joins that one: one undo
// takes both back.
//
// The sound gates are not part of the state: they keep the times of the
// sounds played before an undo, so the next Fall, Stop or Green sound may be
// let through or held back where a fresh play would do the other.
class PlayHistory {
public:
    // The end of each tick of a stage in play.
    void noteTick(const Game& game);

    // A move begins: keeps the present state if the world is at rest.
    void beginMove(const Game& game);

    // Puts the game back into the state before the last move and forgets
    // that move; false when there is none.
    bool undo(Game& game);

    // Forgets every move: the goal was reached or another stage loaded.
    void clear();

    // Whether the game is at rest now.
    bool atRest(const Game& game) const;

private:
    std::vector<Cell> built_;  // the grid every snapshot holds the differences from
    GridDims dims_;
    std::vector<PlaySnapshot> before_;  // oldest first
    Vec3f lastPosition_{};
    bool stillAtLastTick_ = false;  // everything but the blocks was at rest as the last tick ended

    friend bool operator==(const PlayHistory&, const PlayHistory&) = default;
};

// No block slides, falls or rides an elevator in motion.
bool blocksAtRest(const Game& game);

// The game's history, if it keeps one: initGame gives the game its history;
// the games a search plays on keep none, which costs them nothing. Without
// one these do nothing and undoMove finds nothing to take back.
void noteTick(Game& game);
void beginMove(Game& game);
void undoMove(Game& game);
void forgetMoves(Game& game);
// False without a history, which is the only one that knows the tick before.
bool worldAtRest(const Game& game);
