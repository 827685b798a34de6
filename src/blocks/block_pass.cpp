#include "blocks/block_pass.h"

#include "app/game.h"

void blockPass(Game&, const GroundContact&) {}
void elevatorStep(Game&, int32_t, int, int32_t) {}
void slideStep(Game&, int32_t) {}
void fallingPass(Game&) {}
