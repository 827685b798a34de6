#include "solver/search_moves.h"

#include <cmath>

#include "model/directions.h"
#include "model/game.h"
#include "app/input.h"
#include "app/play_history.h"
#include "headless/headless_platform.h"
#include "headless/headless_tick.h"

namespace {

// Ticks that everything must stay still for to count as at rest, and the
// most a move may take.
constexpr int kRestTicks = 3;
constexpr int kMoveTicks = 1000;

// A walk key is let go once the ball is this far past its start (more than
// half a cell, so that it goes on to the next centre), once the walk has
// ended by itself, or after this many ticks against a block.
constexpr float kWalkHeadway = 1.4f;
constexpr int kWalkHoldTicks = 12;

// A ball at rest keeps a small bounce on the floor, and after leaning on a
// block a horizontal drift that dies away.
constexpr float kRestingFall = 0.02f;
constexpr float kRestingDrift = 0.002f;

bool anyBlockFalling(const Game& game)
{
    const auto count = static_cast<size_t>(cellCount(game.grid.dims));
    for (size_t i = 0; i < count; ++i) {
        if (game.grid.cells[i].fallState == 1) {
            return true;
        }
    }
    return false;
}

void tick(Game& game, HeadlessPlatform& platform, MoveLog* log)
{
    playHeadlessTick(game, platform);
    platform.playedSounds.clear();
    platform.messages.clear();
    if (log != nullptr) {
        ++log->ticks;
        log->blockFell = log->blockFell || anyBlockFalling(game);
    }
}

// A key event through the real handlers, written down for a script.
void keyDown(Game& game, unsigned char key, MoveLog* log)
{
    onKeyDown(game, key);
    if (log != nullptr) {
        log->events.push_back(std::to_string(log->ticks + 1) + " down " + static_cast<char>(key));
    }
}

void keyUp(Game& game, unsigned char key, MoveLog* log)
{
    onKeyUp(game, key);
    if (log != nullptr) {
        log->events.push_back(std::to_string(log->ticks + 1) + " up " + static_cast<char>(key));
    }
}

bool atRest(const Game& game)
{
    return game.moveDir == kMoveNone && game.moving == 0 && game.keyReleased == 0 && game.jumpState == 0 &&
           std::fabs(game.ball.velocity.x) <= kRestingDrift && std::fabs(game.ball.velocity.y) <= kRestingDrift &&
           std::fabs(game.ball.velocity.z) <= kRestingFall && blocksAtRest(game);
}

// How far the ball has come along its move since `start`.
float headway(const Game& game, Vec3f start) { return dot(game.ball.position - start, moveHeading(game.moveDir)); }

// Holds the walk key until the walk will end one cell on, or cannot.
void holdWalk(Game& game, HeadlessPlatform& platform, MoveLog* log)
{
    const Vec3f start = game.ball.position;
    for (int held = 0; held < kWalkHoldTicks && game.goalTimer == 0; ++held) {
        tick(game, platform, log);
        if (headway(game, start) >= kWalkHeadway || game.moving == 0) {
            return;
        }
    }
}

}  // namespace

std::string moveName(Move move) { return (move.jump ? "j" : "") + std::string(1, static_cast<char>(move.key)); }

MoveEnd settle(Game& game, HeadlessPlatform& platform, MoveLog* log)
{
    int still = 0;
    Vec3f last = game.ball.position;
    for (int t = 0; t < kMoveTicks; ++t) {
        tick(game, platform, log);
        if (game.goalTimer > 0) {
            return MoveEnd::Goal;
        }
        const bool same =
            game.ball.position.x == last.x && game.ball.position.y == last.y && game.ball.position.z == last.z;
        // A ball still moving settles most ticks before the blocks are read.
        still = same && atRest(game) ? still + 1 : 0;
        last = game.ball.position;
        if (still >= kRestTicks) {
            return MoveEnd::Rest;
        }
    }
    return MoveEnd::NoRest;
}

MoveEnd play(Game& game, HeadlessPlatform& platform, Move move, MoveLog* log)
{
    if (move.jump) {
        keyDown(game, 'x', log);
        keyUp(game, 'x', log);
        keyDown(game, move.key, log);
        tick(game, platform, log);
    } else {
        keyDown(game, move.key, log);
        holdWalk(game, platform, log);
    }
    keyUp(game, move.key, log);
    const MoveEnd end = game.goalTimer > 0 ? MoveEnd::Goal : settle(game, platform, log);
    if (game.jumpMode != 0) {
        keyDown(game, 'x', log);
        keyUp(game, 'x', log);
    }
    return end;
}
