#include "world/game_flow.h"

#include "app/game.h"

void loadTitle(Game&) {}
void showEnding(Game&) {}
void loadCurrentStage(Game&) {}
int enumerateStages(Game&, int count, const std::string&) { return count; }
void restartStage(Game&) {}
void openStageFile(Game&) {}
