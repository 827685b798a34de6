#pragma once

#include <cstdint>

#include "model/box.h"
#include "model/directions.h"

// One grid position. A block that moves stays in its record and shifts the
// record's centre; only after a whole cell is its kind written into the
// neighbouring record.
struct Cell : Box {
    int32_t occupied = 0;
    int32_t ix = 0;
    int32_t iy = 0;
    int32_t iz = 0;
    float bounce = 0.8f;
    int32_t hitsLeft = -1;            // red blocks count 2, 1; -1 for every other kind
    int32_t falls = 0;                // loose: red, green and the goal cell
    int32_t pushable = 0;             // green
    int32_t elevator = 0;             // blue
    int32_t liftMark = 0;             // 1: the block below reaches up into this cell; -1: a block enters from above
    int32_t ghost = 0;                // the goal cell: occupied but never drawn or collided with
    int32_t slideDir = kSlideAtRest;  // a kSlide code from model/directions.h
    int32_t fallState = -1;           // 1 while falling
    int32_t liftDir = 0;              // elevator: -1 rising, 1 sinking

    friend bool operator==(const Cell&, const Cell&) = default;
};
