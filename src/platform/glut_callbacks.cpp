#include "platform/glut_callbacks.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include "app/game_loop.h"
#include "app/input.h"
#include "app/mouse_camera.h"
#include "model/game.h"
#include "platform/desktop_session.h"
#include "platform/gtk_menu.h"
#include "platform/process_end.h"
#include "platform/scripted_run.h"
#include "platform/sdl_gamepads.h"
#include "solver/hint_worker.h"
#include "gl/scene_frame.h"

namespace {

constexpr unsigned int kPollMs = 10;

DesktopSession& sessionOf(void* data) { return *static_cast<DesktopSession*>(data); }
Game& gameOf(void* data) { return sessionOf(data).game; }

// GLUT handles no events while the menu is open, so the parts of the game
// window that the menu and its submenus uncover are drawn again here.
void repaintWhereUncovered(DesktopSession& session, Display* display, Window window)
{
    XEvent exposure;
    bool uncovered = false;
    while (XCheckWindowEvent(display, window, ExposureMask, &exposure)) {
        uncovered = true;
    }
    if (uncovered) {
        drawFrame(session.game, session.renderer, glutSwapBuffers);
    }
}

// freeglut gives a wheel's notches as presses of these two buttons.
constexpr int kWheelAway = 3;
constexpr int kWheelToward = 4;

// The left button drags the camera; the wheel zooms it; the right button
// opens the menu once it comes up.
void onMouse(int button, int state, int x, int y, void* data)
{
    DesktopSession& session = sessionOf(data);
    if (button == GLUT_LEFT_BUTTON) {
        onMouseDragEnd(session.game);
        session.dragFrom = {x, y};
        return;
    }
    if ((button == kWheelAway || button == kWheelToward) && state == GLUT_DOWN) {
        onMouseWheel(session.game, button == kWheelAway ? 1 : -1);
        return;
    }
    if (button != GLUT_RIGHT_BUTTON || state != GLUT_UP) {
        return;
    }
    // GLUT draws straight into its X window, so the current drawable is it.
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    const auto choice = session.menu.popUp(window, x, y, menuStateOf(session.game),
                                           [&] { repaintWhereUncovered(session, display, window); });
    // Whatever the menu covered last is drawn over, chosen entry or not.
    glutPostRedisplay();
    if (choice) {
        dispatchMenuChoice(session.game, *choice);
    }
}

// Only a held button reports motion; the right one has no drag.
void onMotion(int x, int y, void* data)
{
    DesktopSession& session = sessionOf(data);
    onMouseDrag(session.game, x - session.dragFrom[0], y - session.dragFrom[1]);
    session.dragFrom = {x, y};
}

void onReshapeCallback(int width, int height, void* data) { onReshape(width, height, sessionOf(data).fullscreen); }

// The window follows the game's fullscreen record.
void followFullscreen(DesktopSession& session)
{
    const bool wanted = session.game.records.fullscreen;
    if (wanted == session.fullscreen) {
        return;
    }
    session.fullscreen = wanted;
    if (wanted) {
        glutFullScreen();
    } else {
        glutLeaveFullScreen();
    }
}

// A scripted run's frame state moves on with its ticks, so its frames only
// draw.
void onDisplayCallback(void* data)
{
    DesktopSession& session = sessionOf(data);
    if (session.script != nullptr) {
        drawFrame(session.game, session.renderer, glutSwapBuffers);
    } else {
        onDisplay(session.game, session.renderer, glutSwapBuffers);
    }
}

void onKeyDownCallback(unsigned char key, int, int, void* data) { onKeyDown(gameOf(data), key); }
void onKeyUpCallback(unsigned char key, int, int, void* data) { onKeyUp(gameOf(data), key); }
void onSpecialKeyCallback(int key, int, int, void* data)
{
    onSpecialKey(gameOf(data), key);
    followFullscreen(sessionOf(data));
}
// A stop signal, or q on the title or the pause card, ends the game once the
// tick it arrived in is done.
void onTimerCallback(int, void* data)
{
    DesktopSession& session = sessionOf(data);
    if (session.script != nullptr) {
        playScriptedTick(session);
    } else {
        onTimer(session.game);
    }
    if (stopSignalled() || session.game.quitAsked) {
        glutLeaveMainLoop();
    }
}

// The controllers are read and the hint's search served on a timer of their
// own, beside the tick, so the tick stays as it is.
void onPoll(int, void* data)
{
    DesktopSession& session = sessionOf(data);
    session.gamepads.poll(session.game);
    session.hints.serve(session.game);
    glutTimerFuncUcall(kPollMs, onPoll, 0, data);
}

void attachMouse(DesktopSession& session)
{
    glutMouseFuncUcall(onMouse, &session);
    glutMotionFuncUcall(onMotion, &session);
}

}  // namespace

void registerGameCallbacks(DesktopSession& session)
{
    glutReshapeFuncUcall(onReshapeCallback, &session);
    glutDisplayFuncUcall(onDisplayCallback, &session);
    followFullscreen(session);
    armTick(session);
    if (session.script != nullptr) {
        return;
    }
    attachMouse(session);
    glutKeyboardFuncUcall(onKeyDownCallback, &session);
    glutKeyboardUpFuncUcall(onKeyUpCallback, &session);
    glutSpecialFuncUcall(onSpecialKeyCallback, &session);
    glutTimerFuncUcall(kPollMs, onPoll, 0, &session);
}

void armTick(DesktopSession& session) { glutTimerFuncUcall(kTickMs, onTimerCallback, 0, &session); }
