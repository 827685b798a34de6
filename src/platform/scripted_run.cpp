/*
 * Plays one scripted tick through the script's player and, once its count equals the ordered tick,
 * draws that frame, writes it to a file and leaves the main loop.
 */
#include "platform/scripted_run.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "platform/desktop_session.h"
#include "platform/window_picture.h"
#include "gl/scene_frame.h"

namespace {

constexpr int kStatusPictureFailed = 1;

// The picture is read from the back buffer before it is shown.
void keepBackBuffer() {}

void takeScreenshot(DesktopSession& session, const ScreenshotOrder& order)
{
    drawFrame(session.game, session.renderer, keepBackBuffer);
    if (const std::optional<std::string> failure = writeWindowPicture(order.file)) {
        std::fprintf(stderr, "tumbix: %s\n", failure->c_str());
        // A failed write still shows the frame and ends the run; only the exit status differs.
        session.script->exitStatus = kStatusPictureFailed;
    }
    glutSwapBuffers();
    glutLeaveMainLoop();
}

}  // namespace

void playScriptedTick(DesktopSession& session)
{
    ScriptedRun& run = *session.script;
    run.player.playTick(session.game, run.dialogAnswers, run.moveClock);
    if (run.screenshot && run.player.ticksPlayed() == run.screenshot->tick) {
        takeScreenshot(session, *run.screenshot);
    }
}
