#include "soak/world_motion.h"

#include <cstddef>

#include "model/grid.h"

MotionTally& MotionTally::operator+=(const MotionTally& other)
{
    elevatorTicks += other.elevatorTicks;
    slideTicks += other.slideTicks;
    fallTicks += other.fallTicks;
    return *this;
}

void tallyMotion(const Grid& grid, MotionTally& tally)
{
    bool lifting = false;
    bool sliding = false;
    bool falling = false;
    const int64_t count = cellCount(grid.dims);
    for (int64_t index = 0; index < count; ++index) {
        const Cell& cell = grid.cells[static_cast<size_t>(index)];
        lifting = lifting || cell.liftDir != 0;
        sliding = sliding || cell.slideDir > 0;
        falling = falling || cell.fallState == 1;
    }
    tally.elevatorTicks += lifting ? 1 : 0;
    tally.slideTicks += sliding ? 1 : 0;
    tally.fallTicks += falling ? 1 : 0;
}
