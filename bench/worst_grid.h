#pragma once

#include <cstdint>
#include <vector>

struct Grid;

// The busiest world the grid holds: 40x40x40 cells over a plain floor. Every
// other column holds two elevators, each carrying a loose block up a long
// free shaft; the columns between hold loose red and green blocks one above
// the other with gaps between them, for startFalls to drop.
std::vector<uint8_t> worstGridStage();

// Sets every loose block of the falling columns falling, as a broken red
// block below them would; the number set falling.
int64_t startFalls(Grid& grid);

// What moves in the grid now: elevators with a direction, falling blocks.
struct GridActivity {
    int64_t movingElevators = 0;
    int64_t fallingBlocks = 0;
};

GridActivity gridActivity(const Grid& grid);
