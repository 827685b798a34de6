#pragma once

#include <string>
#include <vector>

#include "solver/search_moves.h"

// Moves played one after another from a stage's start, each once the ball
// and every block have come to rest.
struct Replay {
    std::vector<MoveEnd> ends;  // one per move played; none after the goal or a move that never rests
    std::string script;         // the same play as a tumbix-sim script, from the title's Enter

    bool reachesGoal() const { return !ends.empty() && ends.back() == MoveEnd::Goal; }
};

// Plays the moves on the stage file's bytes. The script plays them from the
// title in a game folder whose first stage is this one, and leaves jump mode
// off after the goal so that a next stage starts as it would on its own.
// Fails with a message when the stage cannot be built or the ball does not
// come to rest on its start.
Replay replayMoves(const std::string& stageBytes, const std::vector<Move>& moves, std::string& error);
