#include "app/mouse_camera.h"

#include <cstdlib>

#include "app/input.h"
#include "model/game.h"

namespace {

// Whole steps out of the pending pixels, the rest kept, each step given as
// one press of the key for its side.
void stepKeys(Game& game, int& pending, int lessKey, int moreKey)
{
    while (std::abs(pending) >= kDragPixelsPerStep) {
        const bool more = pending > 0;
        pending += more ? -kDragPixelsPerStep : kDragPixelsPerStep;
        onSpecialKey(game, more ? moreKey : lessKey);
    }
}

}  // namespace

void onMouseDrag(Game& game, int dx, int dy)
{
    if (!stageInPlay(game.state) || game.paused) {
        return;
    }
    MouseDrag& drag = game.mouseDrag;
    drag.pendingX += dx;
    drag.pendingY += dy;
    stepKeys(game, drag.pendingX, kSpecialKeyLeft, kSpecialKeyRight);
    stepKeys(game, drag.pendingY, kSpecialKeyUp, kSpecialKeyDown);
}

void onMouseDragEnd(Game& game) { game.mouseDrag = MouseDrag{}; }

void onMouseWheel(Game& game, int notchesAway)
{
    if (!stageInPlay(game.state) || game.paused) {
        return;
    }
    for (int notch = 0; notch < std::abs(notchesAway); ++notch) {
        onKeyDown(game, notchesAway > 0 ? ',' : '.');
    }
}
