#pragma once

#include "model/hint.h"

struct Game;

// How long an answer stays on screen: four seconds.
inline constexpr int kHintShownTicks = 400;

// The h key in a stage: a hint for the present state of rest, or for the
// next one when something still moves. The search itself runs elsewhere
// (solver/hint_search.h), on a copy of the game.
void requestHint(Game& game);

// Whatever the hint was, it no longer fits: a move began, one was taken
// back, or the stage changed.
void cancelHint(Game& game);

// Each tick of a stage in play: a waiting request becomes wanted once the
// world is at rest; an answer counts down its time on screen; the goal ends
// any hint.
void advanceHint(Game& game);

// Takes a search's answer for the request it was started for; an answer to
// an older request, or to one cancelled since, is dropped.
void deliverHint(Game& game, const Hint& answer);
