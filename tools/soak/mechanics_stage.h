#pragma once

#include <cstdint>
#include <vector>

#include "soak/random_events.h"

// A stage file built for the mechanics random stages seldom reach, walled
// in so that the ball stays on it: the ball starts between four green
// blocks, so that its first walk in any direction pushes one, down a free
// lane toward the walls, where most of the floor is holes over a deep pit.
// More green blocks stand no two in a row or a column; red blocks carrying
// loose ones drop them when they break, half of them down the pit; and at
// the pit's bottom more green blocks wait beside holes out of the grid.
std::vector<uint8_t> mechanicsStage(SoakRandom& random);
