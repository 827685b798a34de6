#include "render/scene_view.h"

#include "model/game.h"

namespace {

constexpr double kLightBelowBall = 2.0;

SceneView playingView(const Game& game)
{
    const Camera& camera = game.camera;
    const Vec3f& ball = game.ball.position;
    // Only the part of this up vector across the line of sight counts, and
    // that part is the world's up, -z.
    const Vec3f up{camera.cameraDir.x, camera.cameraDir.y, camera.cameraDir.z - 1.0f};
    return {{ball.x, ball.y, static_cast<float>(ball.z + kLightBelowBall)}, camera.cameraEye, camera.cameraTarget, up};
}

SceneView fixedView(float x) { return {{0.0f, 0.0f, 0.0f}, {x, 23.0f, -70.0f}, {x, 23.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}; }

}  // namespace

SceneView sceneViewFor(const Game& game)
{
    if (stageInPlay(game.state)) {
        return playingView(game);
    }
    return fixedView(game.state == GameState::Ending ? 40.0f : 35.0f);
}
