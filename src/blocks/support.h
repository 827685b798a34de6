#pragma once

#include "model/cell.h"

// A loose block on its way down: the records the falling pass steps.
inline bool isFalling(const Cell& cell) { return cell.occupied != 0 && cell.falls != 0 && cell.fallState > 0; }

// An elevator, or a block sliding: the records the block pass steps.
inline bool steppedByBlockPass(const Cell& cell)
{
    return cell.occupied != 0 && (cell.elevator != 0 || cell.slideDir > 0);
}

// Whether a block resting on top of this cell stays put. A block that is
// itself falling holds nothing up, so a stack whose bottom falls away falls
// on as a whole.
inline bool holdsUp(const Cell& below) { return below.occupied != 0 && !isFalling(below); }
