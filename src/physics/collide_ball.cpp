#include "physics/collide_ball.h"

#include <cmath>
#include <cstddef>

#include "model/directions.h"
#include "model/game.h"
#include "sound/gated_sound.h"
#include "sound/sound.h"
#include "physics/ground.h"

namespace {

// A strike counts only when the ball moves into the face faster than this.
constexpr float kStrikeSpeed = -0.1f;

// The first block the ball touches on its way to the candidate position.
struct Contact {
    int32_t cell = -1;
    float t = 100000.0f;  // distance along the direction of motion
    Vec3f normal;         // from the block towards the ball
    Vec3f position;       // the ball's centre at the touch
};

Cell& cellAt(Game& game, int32_t index) { return game.grid.cells[static_cast<size_t>(index)]; }

// The cell whose box stands for this neighbour, or -1 when there is nothing
// to hit there. A block rising into a cell is still held by the record
// below it; a cell marked -1 is solid even while empty.
int32_t collisionCell(const Grid& grid, int32_t index)
{
    if (index == -1) {
        return -1;
    }
    const Cell& neighbour = grid.cells[static_cast<size_t>(index)];
    if (neighbour.occupied == 0 && neighbour.liftMark == 0) {
        return -1;
    }
    if (neighbour.liftMark == 1) {
        index = cellBelow(grid, index);
        if (index == -1) {
            return -1;
        }
    }
    return grid.cells[static_cast<size_t>(index)].ghost == 1 ? -1 : index;
}

// Casts the ball from its position along dir against the sphere of the
// ball's radius around the block point nearest to the candidate position.
bool touchBlock(const Game& game, int32_t index, Vec3f dir, Contact& contact)
{
    const Cell& block = game.grid.cells[static_cast<size_t>(index)];
    const Ball& ball = game.ball;
    const Vec3f candidate = game.candidateBall.position;
    const float radiusSquared = ball.radius * ball.radius;
    if (squaredDistanceToBox(block, candidate) > radiusSquared) {
        return false;
    }
    const Vec3f cp = closestPointInBox(block, candidate);
    const Vec3f w = ball.position - cp;
    const float b = dot(dir, w);
    const float c = dot(w, w) - radiusSquared;
    if (c > 0.0f && b > 0.0f) {
        return false;
    }
    const float disc = b * b - c;
    if (disc <= 0.0f) {
        return false;
    }
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) {
        t = 0.0f;
    }
    const Vec3f hit = ball.position + t * dir;
    contact = {index, t, normalise(hit - cp), hit};
    return true;
}

// Visits the eight neighbours in order; on equal distances the earlier one
// keeps the contact.
Contact firstContact(const Game& game)
{
    const Vec3f dir = normalise(game.ball.velocity);
    Contact best;
    for (const int32_t neighbour : game.ball.neighbourCells) {
        const int32_t index = collisionCell(game.grid, neighbour);
        Contact contact;
        if (index != -1 && touchBlock(game, index, dir, contact) && contact.t < best.t) {
            best = contact;
        }
    }
    return best;
}

// Reflects the velocity off the contact: the tangential part stays, the
// normal part is reversed and scaled by 0.6. Returns the velocity's normal
// component before the bounce.
float bounceOff(Game& game, const Contact& contact)
{
    const Vec3f v = game.ball.velocity;
    const float vn = dot(v, contact.normal);
    const float k = -2.0f * vn;
    game.candidateBall.velocity = v + cellAt(game, contact.cell).bounce * (k * contact.normal);
    game.candidateBall.position = contact.position;
    return vn;
}

// The ball's cell when it struck the block from within the block's own
// layer; -1 for a landing on the block, a knock from beneath, or a ball
// outside the grid.
int32_t sideStrikerCell(Game& game, int32_t block)
{
    const int32_t ballCell = cellIndexAt(game.grid, game.ball.position);
    if (ballCell == -1) {
        return -1;
    }
    const int32_t layerOffset = cellAt(game, ballCell).iz - cellAt(game, block).iz;
    return (layerOffset == -1 || layerOffset == 1) ? -1 : ballCell;
}

// Empties the red block's cell and sets the loose blocks stacked on it
// falling; the emptied cell stays solid for them until they have left.
void breakRedBlock(Game& game, int32_t index)
{
    Cell& block = cellAt(game, index);
    resetCell(game.grid, block.ix, block.iy, block.iz);
    for (int32_t above = cellAbove(game.grid, index); above != -1; above = cellAbove(game.grid, above)) {
        Cell& loose = cellAt(game, above);
        if (loose.occupied == 0 || loose.falls == 0) {
            break;
        }
        loose.fallState = 1;
        markMotion(game.grid, above);
        block.liftMark = -1;
    }
}

void strikeRedBlock(Game& game, int32_t index)
{
    const int32_t ballCell = sideStrikerCell(game, index);
    if (ballCell == -1) {
        return;
    }
    Cell& block = cellAt(game, index);
    block.hitsLeft -= 1;
    if (block.hitsLeft != 0) {
        playSound(game, SoundEffect::Red1);
        return;
    }
    playSound(game, SoundEffect::Red2);
    breakRedBlock(game, index);
    const Cell& here = cellAt(game, ballCell);
    game.candidateBall.velocity = {0.0f, 0.0f, 0.0f};
    game.candidateBall.position = {static_cast<float>(2 * here.ix), static_cast<float>(2 * here.iy),
                                   static_cast<float>(2 * here.iz)};
}

// The cell a push would move the block into, as a step in x and y and its
// slideDir code; code 0 when the ball stands in the block's own column.
struct PushStep {
    int32_t dx = 0;
    int32_t dy = 0;
    int code = 0;
};

PushStep pushStepAwayFrom(const Cell& ballCell, const Cell& block)
{
    if (ballCell.ix < block.ix) {
        return {1, 0, kSlidePlusX};
    }
    if (ballCell.ix > block.ix) {
        return {-1, 0, kSlideMinusX};
    }
    if (ballCell.iy < block.iy) {
        return {0, 1, kSlidePlusY};
    }
    if (ballCell.iy > block.iy) {
        return {0, -1, kSlideMinusY};
    }
    return {};
}

// The slideDir the push would give the block: -1 refused (key released,
// target outside or reached into by another block), 0 no direction or an
// occupied target.
int pushDirectionFor(Game& game, int32_t index)
{
    const int32_t contactCell = cellIndexAt(game.grid, game.candidateBall.position);
    if (contactCell == -1 || game.keyReleased == 1) {
        return -1;
    }
    const Cell& block = cellAt(game, index);
    const PushStep step = pushStepAwayFrom(cellAt(game, contactCell), block);
    if (step.code == 0) {
        return 0;
    }
    const int32_t tx = block.ix + step.dx;
    const int32_t ty = block.iy + step.dy;
    if (!insideGrid(game.grid.dims, tx, ty, block.iz)) {
        return -1;
    }
    const Cell& target = cellAt(game, cellIndex(game.grid.dims, tx, ty, block.iz));
    if (target.liftMark != 0) {
        return -1;
    }
    return target.occupied != 0 ? 0 : step.code;
}

bool standsOnMovingElevator(Game& game, int32_t index)
{
    const int32_t below = cellBelow(game.grid, index);
    return below != -1 && isMovingElevator(cellAt(game, below));
}

// Whether what rests on the block keeps it from being pushed.
bool carriesLoad(Game& game, int32_t index)
{
    const int32_t above = cellAbove(game.grid, index);
    if (above == -1) {
        return false;
    }
    const Cell& load = cellAt(game, above);
    const int32_t overLoad = cellAbove(game.grid, above);
    if (load.elevator == 1 && overLoad != -1 && cellAt(game, overLoad).falls == 0) {
        return true;
    }
    return load.falls == 1;
}

void strikeGreenBlock(Game& game, int32_t index)
{
    Cell& block = cellAt(game, index);
    const int pushDirection = pushDirectionFor(game, index);
    if (standsOnMovingElevator(game, index) || pushDirection <= 0) {
        if (block.slideDir == kSlideAtRest) {
            playGatedSound(game, kStopSound);
        }
        return;
    }
    if (carriesLoad(game, index)) {
        game.pushBlocked = 1;
        playGatedSound(game, kStopSound);
        return;
    }
    block.slideDir = pushDirection;
    markMotion(game.grid, index);
    playGatedSound(game, kGreenSound);
}

void strikeOtherBlock(Game& game, int32_t index)
{
    if (sideStrikerCell(game, index) != -1) {
        playGatedSound(game, kStopSound);
    }
}

void reactToStrike(Game& game, int32_t index)
{
    const Cell& block = cellAt(game, index);
    if (block.hitsLeft != -1) {
        strikeRedBlock(game, index);
    } else if (block.pushable == 1) {
        strikeGreenBlock(game, index);
    } else {
        strikeOtherBlock(game, index);
    }
}

}  // namespace

void collideBall(Game& game)
{
    const int32_t belowCell = cellBelow(game.grid, cellIndexAt(game.grid, game.ball.position));
    const Contact contact = firstContact(game);
    game.ball.hitCell = contact.cell;
    if (contact.cell == -1) {
        game.candidateBall.velocity = game.ball.velocity;
        return;
    }
    const float vn = bounceOff(game, contact);
    // Reactions need the ball standing on a block, which also settles its
    // height for the layer test below.
    if (!restOnGround(game.grid, belowCell, game.ball)) {
        return;
    }
    if (vn < kStrikeSpeed) {
        reactToStrike(game, contact.cell);
    }
}
