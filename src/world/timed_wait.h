#pragma once

#include <cstdint>

struct Game;

// The goal pause and the ending's wait: instead of blocking, the game notes
// when the wait ends and each tick checks the clock, so the window keeps
// drawing and answering while it runs.

// The pause on a reached goal before the next stage loads.
inline constexpr uint32_t kGoalPauseMs = 2000;

// How long the ending stays up, counted from the first frame that shows it.
inline constexpr uint32_t kEndingWaitMs = 6000;

// Starts a wait of the given length unless one is already running, and says
// whether its time has come; a wait that has come is over.
bool waitElapsed(Game& game, uint32_t milliseconds);

// Whether a wait has been started and its time has not come yet.
bool waitRunning(Game& game);

// Drops a running wait: a stage loaded meanwhile ends what it was waiting for.
void cancelWait(Game& game);
