#pragma once

#include "world/stage_search.h"

struct Game;

// Enters the title and loads its stage.
void loadTitle(Game& game);

// First call: enters the ending and loads its stage. Next call: the title.
void showEnding(Game& game);

// Fills stageList with the shipped stages, then the player's own (an
// absolute prefix names its folder as it is, whatever the game folder), and
// returns how many there are.
int searchStages(Game& game);

// Loads the stage the flow is on: the opened stage in opened-file mode,
// otherwise stage currentStage of a fresh search of STAGE.
void loadCurrentStage(Game& game);

// Stops the ball and drops every walk and jump request: both balls'
// velocities and moving, keyReleased, moveDir and jumpState become 0.
void haltBall(Game& game);

// Clears the ball's motion and reloads the current stage.
void restartStage(Game& game);

// Asks for a stage file and, if one opens, plays it from then on.
void openStageFile(Game& game);
