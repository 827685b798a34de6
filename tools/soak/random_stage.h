#pragma once

#include <cstdint>
#include <vector>

#include "soak/random_events.h"

// A stage file the game accepts (dimensions 1 or more, at most 64000 cells,
// the goal inside the grid) of random shape, mostly small, now and then
// long and flat or up to 40 cells on every side, up to 60% of its cells
// holding blocks of random kinds, half of them over a solid bottom layer.
// The ball starts in an empty cell, or for some stages outside the grid;
// some carry type values the game treats as empty, end early or run on past
// their cells.
std::vector<uint8_t> randomStage(SoakRandom& random);
