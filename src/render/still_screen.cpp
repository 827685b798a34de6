/*
 * Reduces the game to the few values a still picture depends on and compares them with those of
 * the last frame let through.
 */
#include "render/still_screen.h"

std::optional<StillScreenLook> stillScreenLook(const Game& game)
{
    if (stageInPlay(game.state) || (game.state == GameState::Ending && !game.endingDrawn)) {
        return std::nullopt;
    }
    return StillScreenLook{game.state,      game.titleSelection, game.helpShown,
                           game.stageLoads, game.chooser.shown,  game.chooser.selected};
}

bool StillScreenFrames::showsNew(const Game& game)
{
    const std::optional<StillScreenLook> look = stillScreenLook(game);
    if (look && look == shown_) {
        return false;
    }
    // In play this stores no look, so the first still frame afterwards counts as new.
    shown_ = look;
    return true;
}
