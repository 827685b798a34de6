/*
 * Drives one game step on virtual time.
 */
#include "headless/headless_tick.h"

#include "app/game_loop.h"
#include "headless/headless_platform.h"
#include "model/game.h"
#include "render/frame_state.h"

void playHeadlessTick(Game& game, HeadlessPlatform& platform)
{
    // Comes first, so a clockMs reading inside onTimer includes this tick.
    platform.advanceClock(kTickMs);
    onTimer(game);
    advanceFrameState(game);
}
