#pragma once

#include <string>

struct Game;

// Enters the title and loads its stage.
void loadTitle(Game& game);

// First call: enters the ending and loads its stage. Next call: the title.
void showEnding(Game& game);

// Loads the stage the flow is on: the opened stage in opened-file mode,
// otherwise stage currentStage of a fresh search of STAGE.
void loadCurrentStage(Game& game);

// Appends the stage files under the folder named by prefix (relative to the
// game folder) to stageList, depth first, entries in ascending name order;
// returns count plus the number found.
int enumerateStages(Game& game, int count, const std::string& prefix);

// Clears the ball's motion and reloads the current stage.
void restartStage(Game& game);

// Asks for a stage file and, if one opens, plays it from then on.
void openStageFile(Game& game);
