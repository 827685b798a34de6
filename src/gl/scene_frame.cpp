/*
 * Sets up the GL state and draws whole frames. onDisplay advances the per-frame state and then
 * calls drawFrame, which takes the game as const and so can repeat a frame. drawFrame sets only
 * the model-view matrix and relies on the projection and viewport from onReshape. Blocks are drawn
 * first, since the overlays and the ball's silhouette are tested against the depth they leave.
 */
#include "gl/scene_frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "app/play_lines.h"
#include "model/game.h"
#include "render/frame_state.h"
#include "gl/draw_ball.h"
#include "gl/draw_blocks.h"
#include "gl/draw_goal.h"
#include "gl/draw_hint_arrow.h"
#include "gl/draw_overlay.h"
#include "gl/draw_text.h"
#include "gl/gl_arrays.h"
#include "gl/gl_material.h"
#include "render/frame_overlay.h"
#include "render/projection.h"
#include "render/scene_view.h"
#include "render/screen_text.h"
#include "render/title_cursor.h"

namespace {

constexpr GLfloat kWhiteLight[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// The light is given while the model-view matrix is still the identity, so
// its position is in eye coordinates.
void placeLightAndCamera(const SceneView& view)
{
    // A fourth component of 1 makes this a light at a point; 0 would make it a direction.
    const GLfloat lightPosition[4] = {view.lightPosition.x, view.lightPosition.y, view.lightPosition.z, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.centre.x, view.centre.y, view.centre.z, view.up.x, view.up.y,
              view.up.z);
}

void drawTitleCursor(int titleSelection, Material& sharedMaterial)
{
    setTitleCursorMaterial(sharedMaterial);
    applyMaterial(sharedMaterial);
    drawTriangle(titleCursorTriangle(titleSelection));
}

void drawGoal(const Game& game)
{
    drawGoalMarker(game.goalMarker);
    // The guide line shows only while the goal timer is zero.
    if (game.goalTimer == 0) {
        drawGuideLine(game.ball.position, game.goalMarker.position);
    }
}

void drawScreenText(const Game& game)
{
    GLint viewport[4];
    // The viewport, not the window, gives the size, so in 4:3 mode the text is laid out within the
    // picture.
    glGetIntegerv(GL_VIEWPORT, viewport);
    drawTextPanels(screenTextFor(game, playLinesFor(game), viewport[2], viewport[3], kScreenFont), viewport[2],
                   viewport[3]);
}

}  // namespace

void initSceneGl()
{
    glEnable(GL_DEPTH_TEST);
    // Lets a later fragment at equal depth replace an earlier one, which the default GL_LESS would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kWhiteLight);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kWhiteLight);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kWhiteLight);
}

void onReshape(int width, int height, bool fourByThree)
{
    if (fourByThree) {
        const ScreenArea area = fourByThreeArea(width, height);
        glViewport(area.x, area.y, area.width, area.height);
        // From here on the size is that of the 4:3 area, so the aspect below matches the viewport.
        width = area.width;
        height = area.height;
    } else {
        glViewport(0, 0, width, height);
    }
    // Without a usable aspect the previous projection stays in force.
    if (const auto aspect = perspectiveAspect(width, height)) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(kFieldOfViewDegrees, *aspect, kNearPlane, kFarPlane);
    }
}

void onDisplay(Game& game, SceneRenderer& renderer, void (*swapBuffers)())
{
    // The frame's own state changes (camera vectors, the ball's cell, the
    // blink counter, the star's spin) come first; the drawing only reads.
    advanceFrameState(game);
    drawFrame(game, renderer, swapBuffers);
}

void drawFrame(const Game& game, SceneRenderer& renderer, void (*swapBuffers)())
{
    const bool playing = stageInPlay(game.state);

    // The viewport does not limit a clear, so the borders beside a 4:3 picture are wiped too.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glMatrixMode(GL_MODELVIEW);
    // gluLookAt multiplies onto the current matrix, so without this reset each frame's camera
    // would pile up on the last.
    glLoadIdentity();
    const SceneView view = sceneViewFor(game);
    placeLightAndCamera(view);

    // The eye that placed the camera also decides which faces are culled; a different one could
    // drop faces in plain sight.
    drawBlocks(game, view.eye, renderer.faceCulling, renderer.blockMaterial, renderer.cubeVertexBuffer,
               renderer.blockBatch);
    if (playing) {
        drawFlatBatches(frameOverlay(game));
        drawBallSilhouette(game);
        drawBall(game, renderer.sharedMaterial);
    } else if (game.state == GameState::Title) {
        drawTitleCursor(game.titleSelection, renderer.sharedMaterial);
    }

    // drawGoal applies no material itself, so the star and guide line take this one.
    setLineMaterial(renderer.sharedMaterial);
    applyMaterial(renderer.sharedMaterial);
    if (playing) {
        drawGoal(game);
        drawHintArrow(game);
    }
    // Comes last because the text is drawn without a depth test and must cover the scene.
    drawScreenText(game);
    swapBuffers();
}
