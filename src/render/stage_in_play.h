#pragma once

#include "app/game.h"

// Whether a stage is being played, as opposed to the title or the ending
// shown with their fixed camera.
inline bool stageInPlay(GameState state) { return state == GameState::Stage || state == GameState::OpenedStage; }
