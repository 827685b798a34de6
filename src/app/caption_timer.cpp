/*
 * Restarts or counts down the stage caption by comparing the stage load count with the one last
 * seen.
 */
#include "app/caption_timer.h"

#include "model/game.h"

void advanceCaption(Game& game)
{
    if (game.captionLoad != game.stageLoads) {
        game.captionLoad = game.stageLoads;
        game.captionTicks = stageInPlay(game.state) ? kCaptionTicks : 0;
    } else if (game.captionTicks > 0) {
        --game.captionTicks;
    }
}
