#include "render/ball_shadow.h"

#include <cmath>
#include <numbers>

#include "model/game.h"
#include "render/block_visibility.h"
#include "render/cube_geometry.h"

namespace {

// Above the face by this much, so that depth testing keeps it in front.
constexpr float kLift = 0.04f;
// A top face this far above the ball's lowest point still takes the shadow:
// a ball at rest sinks a hair into its floor.
constexpr float kTouch = 0.05f;
constexpr int kDiscSegments = 16;

// The column under a position: cells stand two units apart, centred on
// even coordinates.
int32_t columnOf(float coordinate) { return static_cast<int32_t>(std::lround(coordinate / 2.0f)); }

}  // namespace

std::optional<BallShadow> ballShadow(const Game& game)
{
    const Grid& grid = game.grid;
    const Vec3f ball = game.ball.position;
    const int32_t ix = columnOf(ball.x);
    const int32_t iy = columnOf(ball.y);
    if (!insideGrid(grid.dims, ix, iy, 0)) {
        return std::nullopt;
    }
    // Up is -z: the ball's lowest point has the largest z, and the layers
    // below it come in rising index order.
    const float lowest = ball.z + game.ball.radius - kTouch;
    for (int32_t iz = 0; iz < grid.dims.dimZ; ++iz) {
        const Cell& cell = grid.cells[static_cast<size_t>(cellIndex(grid.dims, ix, iy, iz))];
        const float top = cell.centre.z - static_cast<float>(kDrawnHalfSize);
        if (blockDrawn(game, cell) && top >= lowest) {
            return BallShadow{{ball.x, ball.y, top - kLift}, game.ball.radius};
        }
    }
    return std::nullopt;
}

std::vector<Triangle> discTriangles(Vec3f centre, float radius)
{
    std::vector<Triangle> fan;
    const auto rim = [&](int step) {
        const double angle = 2.0 * std::numbers::pi * step / kDiscSegments;
        return centre +
               Vec3f{radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle)), 0};
    };
    for (int step = 0; step < kDiscSegments; ++step) {
        fan.push_back({centre, rim(step), rim(step + 1)});
    }
    return fan;
}
