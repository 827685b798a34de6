/*
 * Draws the ball's mesh either lit in its own material or as a flat silhouette where something
 * nearer hides it. Both ways share drawMesh, which leaves the material to its caller. The blink
 * phase, taken from the mesh's frame counter, decides whether the arrow shows and goes into the
 * ball's material.
 */
#include "gl/draw_ball.h"

#include "model/game.h"
#include "render/ball_colour.h"
#include "render/direction_arrow.h"
#include "gl/gl_arrays.h"
#include "gl/gl_material.h"
#include "gl/see_through.h"
#include "render/frame_overlay.h"

namespace {

void drawDirectionArrow(const Game& game, Material& sharedMaterial)
{
    setArrowMaterial(sharedMaterial);
    applyMaterial(sharedMaterial);
    // drawTriangle sends no normal, so the lighting uses this one.
    glNormal3f(0.0f, 0.0f, 1.0f);
    if (const auto arrow = directionArrow(game.ball.position, game.camera.viewQuadrant)) {
        drawTriangle(*arrow);
    }
}

void drawMesh(const BallMesh& mesh)
{
    glEnableClientState(GL_NORMAL_ARRAY);
    // The normals are the scaled template offsets, shorter than 1, and
    // deliberately left unnormalised.
    glNormalPointer(GL_FLOAT, 0, mesh.drawNormals.data());
    withVertexArray(mesh.drawVertices.data(), [&mesh] {
        // Byte indices can address at most 256 vertices.
        glDrawElements(GL_TRIANGLES, BallMesh::indexCount, GL_UNSIGNED_BYTE, mesh.indices.data());
    });
    glDisableClientState(GL_NORMAL_ARRAY);
}

}  // namespace

void drawBall(const Game& game, Material& sharedMaterial)
{
    const int phase = blinkPhase(game.ballMesh.frameCounter);
    if (arrowShown(phase, game.goalTimer)) {
        drawDirectionArrow(game, sharedMaterial);
    }
    setBallMaterial(sharedMaterial, game.goalTimer, game.jumpMode, phase);
    applyMaterial(sharedMaterial);
    drawMesh(game.ballMesh);
}

void drawBallSilhouette(const Game& game)
{
    withSeeThrough([&game] {
        // Passes only fragments behind the stored depth, so the blocks must already be in the
        // depth buffer.
        glDepthFunc(GL_GREATER);
        applyMaterial(flatMaterial(ballSilhouetteColour(game.jumpMode), kBallSilhouetteAlpha));
        drawMesh(game.ballMesh);
    });
}
