/*
 * Counts the ticks in which something moved. One walk over the grid raises a flag for each kind of
 * motion, and a flag adds at most one to its counter however many cells move, so the counters are
 * ticks and not blocks. The sum operator joins the tallies of separate cases.
 */
#include "soak/world_motion.h"

#include <cstddef>

#include "model/game.h"

MotionTally& MotionTally::operator+=(const MotionTally& other)
{
    pushTicks += other.pushTicks;
    elevatorTicks += other.elevatorTicks;
    slideTicks += other.slideTicks;
    fallTicks += other.fallTicks;
    return *this;
}

namespace {

bool strikesGreenBlock(const Game& game)
{
    const int32_t hit = game.ball.hitCell;
    // A hit cell outside the grid counts as no push and must not be used as an index.
    if (hit < 0 || hit >= cellCount(game.grid.dims)) {
        return false;
    }
    const Cell& cell = game.grid.cells[static_cast<size_t>(hit)];
    return cell.occupied == 1 && cell.pushable == 1;
}

}  // namespace

void tallyMotion(const Game& game, MotionTally& tally)
{
    const Grid& grid = game.grid;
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
    tally.pushTicks += strikesGreenBlock(game) ? 1 : 0;
    tally.elevatorTicks += lifting ? 1 : 0;
    tally.slideTicks += sliding ? 1 : 0;
    tally.fallTicks += falling ? 1 : 0;
}
