#pragma once

enum class GameState {
    Title = 0,
    Stage = 1,        // a stage from the stage list
    OpenedStage = 2,  // a stage opened from the File menu
    Ending = 3,
};

// Whether a stage is being played, as opposed to the title or the ending
// shown with their fixed camera.
inline bool stageInPlay(GameState state) { return state == GameState::Stage || state == GameState::OpenedStage; }
