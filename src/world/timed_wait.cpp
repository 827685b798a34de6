/*
 * Keeps one optional end time in the game and compares it with the platform clock, so waitElapsed
 * can be called each tick until it returns true.
 */
#include "world/timed_wait.h"

#include "model/game.h"

namespace {

// Compared as a signed difference, so the millisecond clock may wrap.
bool hasCome(uint32_t now, uint32_t end) { return static_cast<int32_t>(now - end) >= 0; }

}  // namespace

bool waitElapsed(Game& game, uint32_t milliseconds)
{
    if (!game.waitEndMs) {
        game.waitEndMs = game.platform.clockMs() + milliseconds;
        game.platform.beginWait(milliseconds);
    }
    if (!hasCome(game.platform.clockMs(), *game.waitEndMs)) {
        return false;
    }
    // Forgetting the end lets the next call start a fresh wait.
    game.waitEndMs.reset();
    return true;
}

bool waitRunning(Game& game) { return game.waitEndMs && !hasCome(game.platform.clockMs(), *game.waitEndMs); }

void cancelWait(Game& game) { game.waitEndMs.reset(); }
