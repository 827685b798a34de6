#pragma once

#include <cstdint>

struct Game;

// The goal pause and the ending's wait: instead of blocking, the game notes
// when the wait ends and each tick checks the clock, so the window keeps
// drawing and answering while it runs.

// Starts a wait of the given length unless one is already running, and says
// whether its time has come; a wait that has come is over.
bool waitElapsed(Game& game, uint32_t milliseconds);

// Whether a wait has been started and its time has not come yet.
bool waitRunning(Game& game);

// Drops a running wait: a stage loaded meanwhile ends what it was waiting for.
void cancelWait(Game& game);
