#include "blocks/block_pass.h"

#include <cstddef>

#include "app/game.h"

void blockPass(Game& game, const GroundContact& contact)
{
    const int64_t count = cellCount(game.grid.dims);
    for (int64_t index = 0; index < count; ++index) {
        if (game.grid.cells[static_cast<size_t>(index)].occupied == 0) {
            continue;
        }
        // An elevator crossing downward lands in a larger index and is
        // stepped again from there in this same pass.
        const auto cell = static_cast<int32_t>(index);
        elevatorStep(game, cell, contact.onGround, contact.belowCell);
        slideStep(game, cell);
    }
}
