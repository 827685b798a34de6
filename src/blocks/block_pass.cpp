#include "blocks/block_pass.h"

#include <cstddef>

#include "model/game.h"
#include "blocks/support.h"

// Only marked records can be elevators or sliding blocks; a marked record
// found idle loses its mark. An elevator crossing downward lands in a larger
// index, marked on its way, and is stepped again from there in this same
// pass, as in a sweep over every record.
void blockPass(Game& game, const GroundContact& contact)
{
    Grid& grid = game.grid;
    const int64_t count = cellCount(grid.dims);
    for (int64_t index = grid.movingMarks.next(0, count); index < count;
         index = grid.movingMarks.next(index + 1, count)) {
        const Cell& cell = grid.cells[static_cast<size_t>(index)];
        if (!steppedByBlockPass(cell)) {
            grid.movingMarks.clear(index);
            continue;
        }
        const auto at = static_cast<int32_t>(index);
        if (cell.elevator != 0) {
            elevatorStep(game, at, contact.onGround, contact.belowCell);
        }
        if (cell.slideDir > 0) {
            slideStep(game, at);
        }
    }
}
