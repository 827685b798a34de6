/*
 * Rebuilds a block's kind in the target record, testing for a goal cell before a red block.
 */
#include "blocks/block_kind.h"

void copyBlockKind(Grid& grid, const Cell& source, Cell& target)
{
    if (source.ghost == 1) {
        makeGoalCell(grid, target.ix, target.iy, target.iz);
    } else if (source.hitsLeft != -1) {
        makeRedBlock(grid, target.ix, target.iy, target.iz);
        // Written after makeRedBlock so that the source's count is the one that stays.
        target.hitsLeft = source.hitsLeft;
    } else {
        makeGreenBlock(grid, target.ix, target.iy, target.iz);
    }
}
