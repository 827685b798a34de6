#include "physics/move_count.h"

#include <cmath>

#include "model/directions.h"
#include "model/game.h"

namespace {

// Columns are two units apart, the first centred on 0.
int column(float coordinate) { return static_cast<int>(std::lround(coordinate / 2.0f)); }

bool walking(const Game& game)
{
    return game.jumpMode == 0 && game.jumpState == 0 &&
           (game.moving != 0 || game.keyReleased != 0 || game.moveDir != kMoveNone);
}

}  // namespace

void countMoveStart(Game& game)
{
    MoveTally& tally = game.tally;
    ++tally.moves;
    tally.walkCells = 0;
    tally.columnX = column(game.ball.position.x);
    tally.columnY = column(game.ball.position.y);
}

// The first column a walk enters is the move its start counted.
void countWalkedColumn(Game& game)
{
    MoveTally& tally = game.tally;
    const int x = column(game.ball.position.x);
    const int y = column(game.ball.position.y);
    if ((x != tally.columnX || y != tally.columnY) && walking(game) && ++tally.walkCells > 1) {
        ++tally.moves;
    }
    tally.columnX = x;
    tally.columnY = y;
}
