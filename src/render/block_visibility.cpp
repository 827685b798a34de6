#include "render/block_visibility.h"

#include <cstdlib>

#include "model/game.h"

namespace {

constexpr int kDrawReach = 8;

bool withinReach(const Cell& cell, const Cell& around)
{
    return std::abs(cell.ix - around.ix) <= kDrawReach && std::abs(cell.iy - around.iy) <= kDrawReach &&
           std::abs(cell.iz - around.iz) <= kDrawReach;
}

}  // namespace

bool blockDrawn(const Game& game, const Cell& cell)
{
    if (cell.occupied == 0 || cell.ghost == 1) {
        return false;
    }
    return !stageInPlay(game.state) || withinReach(cell, game.grid.cells[game.camera.lastBallCell]);
}
