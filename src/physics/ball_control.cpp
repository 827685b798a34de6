#include "physics/ball_control.h"

#include <cmath>
#include <cstddef>

#include "model/directions.h"
#include "model/game.h"
#include "model/goal_sequence.h"
#include "physics/collide_ball.h"
#include "sound/gated_sound.h"
#include "sound/sound.h"
#include "physics/ground.h"
#include "physics/move_count.h"
#include "render/ball_roll.h"
#include "world/game_flow.h"
#include "world/records_store.h"
#include "world/timed_wait.h"

namespace {

constexpr float kWalkSpeed = 0.14142f;
constexpr float kCentringTolerance = 0.14142f;
constexpr float kJumpRiseSpeed = -0.35f;
constexpr float kJumpAcrossSpeed = 0.05833333f;
constexpr float kGravity = 0.02f;
constexpr float kUpwardSpeedLimit = -0.4f;
constexpr double kJumpDepthTolerance = 0.1;
constexpr double kGoalCaptureSquared = 0.3;
constexpr double kWorldBound = 100.0;

// What the phase finds at its start, before anything moves.
struct PhaseStart {
    int32_t cell = -1;  // the ball's cell
    GroundContact contact;
    bool onElevator = false;  // standing over a moving elevator
};

const Cell& cellAt(const Game& game, int32_t index) { return game.grid.cells[static_cast<size_t>(index)]; }

PhaseStart findGround(Game& game)
{
    PhaseStart start;
    start.cell = cellIndexAt(game.grid, game.ball.position);
    const int32_t below = cellBelow(game.grid, start.cell);
    start.contact.belowCell = below;
    start.contact.onGround = restOnGround(game.grid, below, game.ball) ? 1 : 0;
    start.onElevator = below != -1 && isMovingElevator(cellAt(game, below));
    return start;
}

// Sets the one horizontal component that moveDir names; kMoveNone names none.
void setAxisSpeed(Vec3f& velocity, int moveDir, float speed)
{
    switch (moveDir) {
    case kMovePlusY:
        velocity.y = speed;
        break;
    case kMoveMinusY:
        velocity.y = -speed;
        break;
    case kMoveMinusX:
        velocity.x = -speed;
        break;
    case kMovePlusX:
        velocity.x = speed;
        break;
    default:
        break;
    }
}

void setWalkVelocity(Game& game)
{
    game.ball.velocity.x = 0.0f;
    game.ball.velocity.y = 0.0f;
    setAxisSpeed(game.ball.velocity, game.moveDir, kWalkSpeed);
}

// Puts the ball on the centre of its cell at the rest height on the cell
// below, whether or not that cell holds a block.
void placeOnCellCentre(Game& game, const PhaseStart& start)
{
    const Cell& here = cellAt(game, start.cell);
    game.ball.position = {static_cast<float>(2 * here.ix), static_cast<float>(2 * here.iy),
                          restHeightOn(cellAt(game, start.contact.belowCell), game.ball.radius)};
}

bool canJump(const Game& game, const PhaseStart& start)
{
    const int32_t below = start.contact.belowCell;
    if (!isSolidGround(game.grid, below) || start.onElevator) {
        return false;
    }
    const double lowestTakeOff = static_cast<double>(game.ball.radius) + 1.0 - kJumpDepthTolerance;
    return !(static_cast<double>(heightAboveCentre(cellAt(game, below), game.ball)) < lowestTakeOff);
}

void startJump(Game& game, const PhaseStart& start)
{
    if (!canJump(game, start)) {
        game.jumpState = 0;
        return;
    }
    game.ball.velocity.z = kJumpRiseSpeed;
    game.jumpState = 2;
    setAxisSpeed(game.ball.velocity, game.moveDir, kJumpAcrossSpeed);
}

void land(Game& game, const PhaseStart& start)
{
    if (start.contact.onGround != 1) {
        return;
    }
    game.jumpState = 0;
    game.moveDir = kMoveNone;
    placeOnCellCentre(game, start);
    game.ball.velocity = {0.0f, 0.0f, 0.0f};
}

bool nearCentre(float coordinate, int32_t cellCoordinate)
{
    return std::fabs(coordinate - static_cast<float>(2 * cellCoordinate)) < kCentringTolerance;
}

// A released walk stops on the centre once it is close enough, or at once
// when a push was refused or the ball has just struck a block of another
// column.
bool shouldSettle(const Game& game, int32_t cell)
{
    if (game.pushBlocked == 1) {
        return true;
    }
    const Cell& here = cellAt(game, cell);
    if (game.ball.hitCell != -1) {
        const Cell& hit = cellAt(game, game.ball.hitCell);
        if (hit.ix != here.ix || hit.iy != here.iy) {
            return true;
        }
    }
    return nearCentre(game.ball.position.x, here.ix) && nearCentre(game.ball.position.y, here.iy);
}

void settle(Game& game, const PhaseStart& start)
{
    placeOnCellCentre(game, start);
    game.ball.velocity.x = 0.0f;
    game.ball.velocity.y = 0.0f;
    game.moving = 0;
    game.keyReleased = 0;
    game.moveDir = kMoveNone;
    game.pushBlocked = 0;
}

void finishWalk(Game& game, const PhaseStart& start)
{
    if (start.contact.belowCell == -1) {
        return;
    }
    if (shouldSettle(game, start.cell)) {
        settle(game, start);
    } else if (!start.onElevator) {
        setWalkVelocity(game);
    }
}

// A held key walks only on still ground; losing it ends the walk as a
// release would.
void walk(Game& game, const PhaseStart& start)
{
    if (start.contact.onGround == 1 && !start.onElevator) {
        setWalkVelocity(game);
        return;
    }
    game.moving = 0;
    game.keyReleased = 1;
}

void controlBall(Game& game, const PhaseStart& start)
{
    if (game.jumpState == 1) {
        startJump(game, start);
    } else if (game.jumpState == 2) {
        land(game, start);
    } else if (game.keyReleased == 1) {
        finishWalk(game, start);
    } else if (game.jumpMode == 0 && game.moving > 0) {
        walk(game, start);
    }
}

void applyGravity(Vec3f& velocity)
{
    velocity.z += kGravity;
    if (velocity.z < kUpwardSpeedLimit) {
        velocity.z = kUpwardSpeedLimit;
    }
}

void holdAtGoal(Game& game)
{
    if (game.goalTimer <= 0) {
        return;
    }
    game.ball.velocity = {0.0f, 0.0f, 0.0f};
    game.candidateBall.velocity = {0.0f, 0.0f, 0.0f};
    game.ball.position = game.goalMarker.position;
    game.goalTimer += 1;
}

bool reachesGoal(const Game& game)
{
    const Vec3f offset = game.ball.position - game.goalMarker.position;
    return static_cast<double>(dot(offset, offset)) < kGoalCaptureSquared;
}

bool outsideWorld(Vec3f p)
{
    for (const double c : {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)}) {
        if (c < -kWorldBound || c > kWorldBound) {
            return true;
        }
    }
    return false;
}

void captureAtGoal(Game& game)
{
    haltBall(game);
    game.goalTimer = 1;
    game.ball.position = game.goalMarker.position;
    playSound(game, SoundEffect::Goal);
    recordGoal(game);
}

// The goal sequence ends with a pause, then the next stage.
void advanceStageAfterPause(Game& game)
{
    if (!waitElapsed(game, kGoalPauseMs)) {
        return;
    }
    game.currentStage += 1;
    loadCurrentStage(game);
}

// Exactly one of: the end of the goal sequence, the goal capture, or the
// restart of a ball that has left the world.
void concludeStep(Game& game)
{
    if (game.goalTimer > kGoalSequenceTicks) {
        advanceStageAfterPause(game);
    } else if (game.goalTimer == 0 && reachesGoal(game)) {
        captureAtGoal(game);
    } else if (outsideWorld(game.ball.position)) {
        restartStage(game);
    }
}

}  // namespace

GroundContact ballPhase(Game& game)
{
    const PhaseStart start = findGround(game);
    // Outside the grid the ball gets no control, only gravity.
    if (start.cell != -1) {
        controlBall(game, start);
    }
    applyGravity(game.ball.velocity);
    if (start.contact.belowCell == -1) {
        playGatedSound(game, kFallSound);
    }
    holdAtGoal(game);
    stepBall(game);
    countWalkedColumn(game);
    concludeStep(game);
    return start.contact;
}

void stepBall(Game& game)
{
    Ball& ball = game.ball;
    Ball& candidate = game.candidateBall;
    candidate.position = ball.position + ball.velocity;
    // The neighbourhood is taken around where the ball is going.
    ball.gridVertex() = nearestGridVertex(candidate.position);
    updateNeighbourCells(ball, game.grid);
    collideBall(game);
    const float dx = candidate.position.x - ball.position.x;
    const float dy = candidate.position.y - ball.position.y;
    ball.position = candidate.position;
    ball.velocity = candidate.velocity;
    updateBallMesh(game, dx, dy);
}
