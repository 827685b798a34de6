#include "render/frame_state.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/directions.h"
#include "model/game.h"

namespace {

constexpr double kSpinStep = 0.1;

// The largest multiple of the cycle a 32-bit counter can hold: stepping back
// by it keeps the counter's place in the cycle.
constexpr int32_t kFrameCounterWrap = std::numeric_limits<int32_t>::max() / kFrameCounterCycle * kFrameCounterCycle;

// Sine and cosine in double, each stored as a float.
float floatSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float floatCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

// A tie between the two axes goes to the x directions.
int quadrantFromSinCos(float sy, float cy)
{
    if (std::abs(sy) < std::abs(cy)) {
        return cy > 0.0f ? kViewPlusY : kViewMinusY;
    }
    return sy > 0.0f ? kViewPlusX : kViewMinusX;
}

// The angle's sine and cosine, worked out again only when the angle has
// changed to the bit (the sine of -0 is -0).
const AngleTrig& trigOf(AngleTrig& trig, float angle)
{
    if (std::memcmp(&trig.angle, &angle, sizeof angle) != 0) {
        trig = {angle, floatSin(angle), floatCos(angle)};
    }
    return trig;
}

void placeCamera(Camera& camera, const AngleTrig& yaw, Vec3f ballPosition)
{
    const AngleTrig& pitch = trigOf(camera.placedPitch, camera.cameraPitch);
    const float cp = pitch.cosine;
    camera.cameraTarget = ballPosition;
    camera.cameraDir = {cp * yaw.sine, cp * yaw.cosine, pitch.sine};
    camera.cameraEye = camera.cameraTarget + static_cast<float>(camera.cameraDistance) * camera.cameraDir;
}

// The frame looks the ball's cell up while drawing the first visible block,
// so a grid with nothing to draw leaves lastBallCell where it was. Only an
// occupied record can be visible, and the column occupancy finds those a
// word at a time.
bool gridHasVisibleBlock(const Grid& grid)
{
    const int64_t count = cellCount(grid.dims);
    const CellMarks& occupancy = grid.columnOccupancy;
    for (int64_t bit = occupancy.next(0, count); bit < count; bit = occupancy.next(bit + 1, count)) {
        if (grid.cells[static_cast<size_t>(indexOfOccupancyBit(grid.dims, bit))].ghost != 1) {
            return true;
        }
    }
    return false;
}

void followBall(Game& game)
{
    if (!gridHasVisibleBlock(game.grid)) {
        return;
    }
    const int32_t cell = cellIndexAt(game.grid, game.ball.position);
    if (cell != -1) {
        game.camera.lastBallCell = cell;
    }
}

void countFrame(BallMesh& mesh)
{
    if (mesh.frameCounter == std::numeric_limits<int32_t>::max()) {
        mesh.frameCounter -= kFrameCounterWrap;
    }
    mesh.frameCounter += 1;
}

}  // namespace

int viewQuadrantFor(float cameraYaw) { return quadrantFromSinCos(floatSin(cameraYaw), floatCos(cameraYaw)); }

// The walk keys turn with the quadrant, so every game keeps it; the camera's
// vectors and the followed cell only a drawn frame reads.
void advanceFrameState(Game& game)
{
    Camera& camera = game.camera;
    const AngleTrig& yaw = trigOf(camera.placedYaw, camera.cameraYaw);
    camera.viewQuadrant = quadrantFromSinCos(yaw.sine, yaw.cosine);
    if (game.drawn) {
        placeCamera(camera, yaw, game.ball.position);
        followBall(game);
    }
    if (game.state == GameState::Ending) {
        game.endingDrawn = true;
    }
    if (stageInPlay(game.state)) {
        countFrame(game.ballMesh);
        game.goalMarker.spinAngle = static_cast<float>(static_cast<double>(game.goalMarker.spinAngle) + kSpinStep);
    }
}
