#include "blocks/block_pass.h"

#include <cstddef>

#include "model/game.h"

void blockPass(Game& game, const GroundContact& contact)
{
    const int64_t count = cellCount(game.grid.dims);
    for (int64_t index = 0; index < count; ++index) {
        const Cell& cell = game.grid.cells[static_cast<size_t>(index)];
        if (cell.occupied == 0) {
            continue;
        }
        // Each step starts by leaving alone a cell that is no elevator, or
        // not sliding; testing that here saves a call for most blocks of a
        // large grid. An elevator crossing downward lands in a larger index
        // and is stepped again from there in this same pass.
        const auto at = static_cast<int32_t>(index);
        if (cell.elevator != 0) {
            elevatorStep(game, at, contact.onGround, contact.belowCell);
        }
        if (cell.slideDir > 0) {
            slideStep(game, at);
        }
    }
}
