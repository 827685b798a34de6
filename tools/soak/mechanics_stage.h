#pragma once

#include <cstdint>
#include <vector>

#include "soak/random_events.h"

// A stage file built for the mechanics random stages seldom reach: the
// ball on a walking floor among green blocks to push, the floor full of
// holes over a deep pit for pushed blocks to fall into, red floor blocks
// that break under the ball, and loose blocks above that drop when the
// floor under them goes.
std::vector<uint8_t> mechanicsStage(SoakRandom& random);
