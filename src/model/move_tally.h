#pragma once

// The player's moves in the stage in play, counted as a stage's par counts
// them: one a cell walked, one a jump, one a push or knock that moves the
// ball no further.
struct MoveTally {
    int moves = 0;
    int walkCells = 0;  // the columns the walk under way has entered
    int columnX = 0;    // the ball's column when it was last looked at
    int columnY = 0;

    friend bool operator==(const MoveTally&, const MoveTally&) = default;
};
