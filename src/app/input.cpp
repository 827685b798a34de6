#include "app/input.h"

#include "app/game.h"

void onKeyDown(Game&, unsigned char) {}
void onKeyUp(Game&, unsigned char) {}
void onSpecialKey(Game&, int) {}
void onMainMenu(Game&, int) {}
void onFileMenu(Game&, int) {}
void onSoundMenu(Game&, int) {}
