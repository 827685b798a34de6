#include "render/frame_state.h"

#include "app/game.h"

int viewQuadrantFor(float) { return 1; }
void advanceFrameState(Game&) {}
