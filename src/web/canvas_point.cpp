/*
 * Takes a world point through the scene's view and projection matrices to clip space, then to
 * canvas pixels.
 */
#include "web/canvas_point.h"

#include <array>

#include "render/projection.h"
#include "render/scene_view.h"
#include "web/page_screen_text.h"
#include "webgl/view_matrices.h"

namespace {

// A column-major matrix times the column (x, y, z, 1).
std::array<double, 4> transform(const Matrix4& m, const std::array<double, 4>& v)
{
    std::array<double, 4> out{};
    for (size_t row = 0; row < 4; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            // Column-major order puts the entry of row 1, column 2 at index 9.
            out[row] += static_cast<double>(m[column * 4 + row]) * v[column];
        }
    }
    return out;
}

}  // namespace

std::optional<CanvasPoint> canvasPointOf(const Game& game, Vec3f world)
{
    const SceneView view = sceneViewFor(game);
    const double aspect = static_cast<double>(kCanvasWidth) / kCanvasHeight;
    const Matrix4 projection = perspectiveMatrix(kFieldOfViewDegrees, aspect, kNearPlane, kFarPlane);
    const auto clip = transform(
        projection, transform(lookAtMatrix(view.eye, view.centre, view.up), {world.x, world.y, world.z, 1.0}));
    // Only a point ahead of the eve has a positive w, and the divisions below need one that is not
    // zero.
    if (clip[3] <= 0.0) {
        return std::nullopt;
    }
    const double x = clip[0] / clip[3];
    const double y = clip[1] / clip[3];
    // The range -1..1 becomes pixels, with y turned over: x = 0 gives 400, and y = 0.5 gives 150.
    return CanvasPoint{static_cast<float>((x + 1.0) / 2.0 * kCanvasWidth),
                       static_cast<float>((1.0 - y) / 2.0 * kCanvasHeight)};
}
