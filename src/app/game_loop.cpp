#include "app/game_loop.h"

#include "app/game.h"

void initGame(Game&) {}
void onTimer(Game&) {}
void onExit(Game&) {}
