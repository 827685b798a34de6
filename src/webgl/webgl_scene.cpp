/*
 * Draws a whole frame in a fixed order of passes, since each builds on the depths and GL state
 * left by those before it. The blocks come first, then either the overlay, silhouette and ball or
 * the title cursor, and last the goal and the hint arrow. Two values carry over between passes:
 * sharedMaterial_, handed to one setter after another, and currentNormal_, which lights whatever
 * is drawn without normals of its own. create must have succeeded, and reshape must have set the
 * projection, before the first draw.
 */
#include "webgl/webgl_scene.h"

#include <array>

#include "model/game.h"
#include "render/ball_colour.h"
#include "render/direction_arrow.h"
#include "render/drawn_blocks.h"
#include "render/frame_overlay.h"
#include "render/goal_geometry.h"
#include "render/hint_arrow.h"
#include "render/projection.h"
#include "render/scene_view.h"
#include "render/title_cursor.h"
#include "webgl/gl_buffers.h"

namespace {

template <typename Array>
void upload(GLenum target, GLuint buffer, const Array& data)
{
    glBindBuffer(target, buffer);
    // sizeof takes the size of the object itself, so Array has to hold its elements inside, as
    // std::array does; a vector would give the wrong size.
    glBufferData(target, static_cast<GLsizeiptr>(sizeof data), data.data(), GL_STREAM_DRAW);
}

// The see-through blending of the desktop, leaving the canvas's alpha as it
// is; no depth is written.
template <typename Draw>
void withSeeThrough(Draw draw)
{
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    draw();
    // glClear obeys this mask too: left off, the next frame would start with this one's depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace

bool WebGlScene::create()
{
    if (!program_.build()) {
        return false;
    }
    blocks_.create();
    generateBuffers({&scratchBuffer_, &ballVertexBuffer_, &ballNormalBuffer_, &ballIndexBuffer_});
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    return true;
}

void WebGlScene::reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    // With no aspect to be had for this size, the last projection stays in use.
    if (const auto aspect = perspectiveAspect(width, height)) {
        projection_ = perspectiveMatrix(kFieldOfViewDegrees, *aspect, kNearPlane, kFarPlane);
    }
}

void WebGlScene::draw(const Game& game)
{
    const bool playing = stageInPlay(game.state);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_.use();
    const SceneView view = sceneViewFor(game);
    program_.setMatrices(projection_, lookAtMatrix(view.eye, view.centre, view.up));
    // Nothing here turns the position by the view matrix, so it has to be in eye coordinates
    // already.
    program_.setLightInEye(view.lightPosition);

    drawBlocks(game, view.eye);
    if (playing) {
        drawFlatBatches(frameOverlay(game));
        // Needs the blocks' depths but must come before the ball's: the ball's far side lies
        // behind its near side and would be blended over it.
        drawBallSilhouette(game);
        drawBall(game);
    } else if (game.state == GameState::Title) {
        drawTitleCursor(game.titleSelection);
    }
    setLineMaterial(sharedMaterial_);
    useMaterial(sharedMaterial_);
    if (playing) {
        drawGoal(game);
        drawHintArrow(game);
    }
}

void WebGlScene::drawBlocks(const Game& game, Vec3f eye)
{
    blocks_.begin(program_, blockMaterial_, game, eye);
    forEachDrawnBlock(game, blockMaterial_, cubeVertexBuffer_,
                      [this](const CubeVertexBuffer& corners, const Material& colour, const Cell& cell) {
                          blocks_.add(cell, corners, colour);
                      });
    // The desktop leaves the last block's last face normal current.
    if (blocks_.end()) {
        // When no block was drawn, the normal an earlier draw left goes on lighting the plain
        // draws.
        currentNormal_ = cubeNormalTable.back();
    }
}

void WebGlScene::drawBall(const Game& game)
{
    const int phase = blinkPhase(game.ballMesh.frameCounter);
    if (arrowShown(phase, game.goalTimer)) {
        setArrowMaterial(sharedMaterial_);
        useMaterial(sharedMaterial_);
        // Stays set for the goal's lines later in the frame; when the arrow is not shown, they are
        // lit by the normal drawBlocks left.
        currentNormal_ = {0.0f, 0.0f, 1.0f};
        if (const auto arrow = directionArrow(game.ball.position, game.camera.viewQuadrant)) {
            drawPlain(&(*arrow)[0].x, 3, GL_TRIANGLES);
        }
    }
    setBallMaterial(sharedMaterial_, game.goalTimer, game.jumpMode, phase);
    useMaterial(sharedMaterial_);
    drawBallMesh(game.ballMesh);
}

void WebGlScene::drawFlatBatches(const std::vector<FlatBatch>& batches)
{
    withSeeThrough([&] {
        for (const FlatBatch& batch : batches) {
            program_.setMaterial(flatMaterial(batch.colour, batch.alpha), false);
            drawPlain(&batch.points.data()->x, static_cast<int>(batch.points.size()),
                      batch.shape == FlatBatch::Shape::Lines ? GL_LINES : GL_TRIANGLES);
        }
    });
}

void WebGlScene::drawBallSilhouette(const Game& game)
{
    withSeeThrough([&] {
        // Turned round, the test passes only where something drawn earlier is nearer than the
        // ball. It has to be put back, as the other passes count on GL_LEQUAL and do not set it.
        glDepthFunc(GL_GREATER);
        program_.setMaterial(flatMaterial(ballSilhouetteColour(game.jumpMode), kBallSilhouetteAlpha), false);
        drawBallMesh(game.ballMesh);
        glDepthFunc(GL_LEQUAL);
    });
}

void WebGlScene::drawBallMesh(const BallMesh& mesh)
{
    // The normals are the scaled template offsets, shorter than 1, and
    // deliberately left unnormalised.
    upload(GL_ARRAY_BUFFER, ballVertexBuffer_, mesh.drawVertices);
    // The pointer call takes the buffer bound at that moment, so each must directly follow its own
    // upload.
    glVertexAttribPointer(LitProgram::kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    upload(GL_ARRAY_BUFFER, ballNormalBuffer_, mesh.drawNormals);
    glVertexAttribPointer(LitProgram::kNormal, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(LitProgram::kPosition);
    glEnableVertexAttribArray(LitProgram::kNormal);
    upload(GL_ELEMENT_ARRAY_BUFFER, ballIndexBuffer_, mesh.indices);
    // Byte indices reach no further than 255, so the mesh can have at most 256 vertices.
    glDrawElements(GL_TRIANGLES, BallMesh::indexCount, GL_UNSIGNED_BYTE, nullptr);
    glDisableVertexAttribArray(LitProgram::kNormal);
}

void WebGlScene::drawTitleCursor(int titleSelection)
{
    setTitleCursorMaterial(sharedMaterial_);
    useMaterial(sharedMaterial_);
    const std::array<Vec3f, 3> cursor = titleCursorTriangle(titleSelection);
    drawPlain(&cursor[0].x, 3, GL_TRIANGLES);
}

// In front of every block, as on the desktop, so that no wall hides it;
// nothing here culls faces, so it shows from below too.
void WebGlScene::drawHintArrow(const Game& game)
{
    const std::vector<Triangle> arrow = hintArrow(game);
    if (arrow.empty()) {
        return;
    }
    // With the test off GL writes no depth either. It must come back on, because create enables it
    // just once for all frames.
    glDisable(GL_DEPTH_TEST);
    program_.setMaterial(flatMaterial(kHintArrowColour, 1.0f), false);
    // The triangles are read as one run of points: two of them make 6.
    drawPlain(&arrow.front().front().x, static_cast<int>(arrow.size() * 3), GL_TRIANGLES);
    glEnable(GL_DEPTH_TEST);
}

void WebGlScene::drawGoal(const Game& game)
{
    const StarPoints star = starPoints(game.goalMarker);
    // The six points are two triangles, each closed by its own loop; a single loop over all six
    // would join them.
    drawPlain(&star[0].x, 3, GL_LINE_LOOP);
    drawPlain(&star[3].x, 3, GL_LINE_LOOP);
    if (game.goalTimer == 0) {
        const GuideLine line = guideLine(game.ball.position, game.goalMarker.position);
        drawPlain(&line[0].x, 2, GL_LINES);
    }
}

// Draws count points from vertices, which must lead to count * 3 floats in a row. Callers pass the
// x of their first point, so this relies on Vec3f being x, y and z with no padding. 3 points take
// 36 bytes.
void WebGlScene::drawPlain(const float* vertices, int count, GLenum mode)
{
    glBindBuffer(GL_ARRAY_BUFFER, scratchBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<size_t>(count) * 3 * sizeof(float)), vertices,
                 GL_STREAM_DRAW);
    glVertexAttribPointer(LitProgram::kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(LitProgram::kPosition);
    // With the array off, GL gives every vertex the constant normal set next; left on, it would
    // read normals from another mesh's buffer.
    glDisableVertexAttribArray(LitProgram::kNormal);
    glVertexAttrib3f(LitProgram::kNormal, currentNormal_.x, currentNormal_.y, currentNormal_.z);
    glDrawArrays(mode, 0, count);
}

void WebGlScene::useMaterial(const Material& material) { program_.setMaterial(material, false); }
