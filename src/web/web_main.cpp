#include <algorithm>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/game_loop.h"
#include "app/mouse_camera.h"
#include "model/grid.h"
#include "platform/menu_choice.h"
#include "platform/menu_state.h"
#include "web/page_calls.h"
#include "web/page_screen_text.h"
#include "web/web_session.h"
#include "web/webgl_context.h"

namespace {

// The packed game folder, as the build lays it into the page.
constexpr const char* kGameFolder = "/game";
constexpr const char* kCanvasSelector = "#canvas";

WebSession* session = nullptr;

// Held keys give one press and one release; keys with Ctrl, Alt or Meta are
// the browser's, and so is every key while a dialog or the menu is open.
EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void*)
{
    const auto key = gameKeyFor(event->key);
    if (!key || event->ctrlKey || event->altKey || event->metaKey || pageBusy() != 0) {
        return EM_FALSE;
    }
    if (!event->repeat) {
        session->keys.deliver(session->game, eventType == EMSCRIPTEN_EVENT_KEYDOWN, *key);
        session->afterInput();
    }
    return EM_TRUE;
}

EM_BOOL onFrame(double nowMs, void*)
{
    session->frame(nowMs);
    return EM_TRUE;
}

}  // namespace

extern "C" {

// A menu entry the page's HTML menu chose.
EMSCRIPTEN_KEEPALIVE void tumbixMenu(int menu, int value)
{
    dispatchMenuChoice(session->game, {static_cast<MenuId>(menu), value});
    session->afterInput();
}

// The page's touch gestures, in canvas pixels (page_touch.js).
EMSCRIPTEN_KEEPALIVE void tumbixTap(float x, float y)
{
    session->touch.tap(session->game, {x, y});
    session->afterInput();
}

EMSCRIPTEN_KEEPALIVE void tumbixSwipe(int direction)
{
    session->touch.swipe(session->game, session->keys, static_cast<Swipe>(direction));
    session->afterInput();
}

// Two fingers turn and tilt the camera as a mouse drag does, and a pinch
// zooms as wheel notches do.
EMSCRIPTEN_KEEPALIVE void tumbixCameraDrag(int dx, int dy) { onMouseDrag(session->game, dx, dy); }

EMSCRIPTEN_KEEPALIVE void tumbixCameraDragEnd() { onMouseDragEnd(session->game); }

EMSCRIPTEN_KEEPALIVE void tumbixZoom(int notchesAway) { onMouseWheel(session->game, notchesAway); }

// The hint worker's answer (page_library.js).
EMSCRIPTEN_KEEPALIVE void tumbixHintAnswer(int code) { session->hints.answer(session->game, code); }

EMSCRIPTEN_KEEPALIVE void tumbixReleaseHeld()
{
    session->releaseHeld();
    session->afterInput();
}

// What the sound menu shows as the menu opens: the mark on なし, and the
// volume line.
EMSCRIPTEN_KEEPALIVE int tumbixSoundOff() { return menuStateOf(session->game).soundOff ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* tumbixVolumeLine()
{
    static std::string line;
    line = volumeLine(menuStateOf(session->game));
    return line.c_str();
}

// The file picker's file, already written at path: File/Open with it.
EMSCRIPTEN_KEEPALIVE void tumbixOpenFile(const char* path)
{
    session->platform.answerNextDialog(path);
    tumbixMenu(static_cast<int>(MenuId::File), 1);
}

// Schedules a key for a tick counted from the page's start.
EMSCRIPTEN_KEEPALIVE void tumbixScheduleKey(long tick, int pressed, const char* keyName)
{
    if (const auto key = gameKeyFor(keyName)) {
        auto& keys = session->scheduledKeys;
        const auto later =
            std::upper_bound(keys.begin(), keys.end(), tick, [](long t, const ScheduledKey& k) { return t < k.tick; });
        keys.insert(later, {tick, pressed != 0, *key});
    }
}

EMSCRIPTEN_KEEPALIVE long tumbixTicks() { return session->ticks; }

// The canvas's drawing buffer in pixels, as the page fits it to the screen;
// the picture it held is gone, so the next frame is drawn whatever it shows.
EMSCRIPTEN_KEEPALIVE void tumbixResize(int width, int height)
{
    int oldWidth = 0;
    int oldHeight = 0;
    emscripten_get_canvas_element_size(kCanvasSelector, &oldWidth, &oldHeight);
    if (width == oldWidth && height == oldHeight) {
        return;
    }
    emscripten_set_canvas_element_size(kCanvasSelector, width, height);
    session->scene.reshape(width, height);
    session->stillFrames.forget();
    session->platform.requestRedisplay();
}

// How far the camera stands back and how it is turned and tilted, for the
// page's tests.
EMSCRIPTEN_KEEPALIVE int tumbixCameraDistance() { return session->game.camera.cameraDistance; }

EMSCRIPTEN_KEEPALIVE float tumbixCameraYaw() { return session->game.camera.cameraYaw; }

EMSCRIPTEN_KEEPALIVE float tumbixCameraPitch() { return session->game.camera.cameraPitch; }

// The cell the ball is in, for the page's tests; -1 outside the grid.
EMSCRIPTEN_KEEPALIVE int tumbixBallCell() { return cellIndexAt(session->game.grid, session->game.ball.position); }
}

int main()
{
    session = new WebSession(kGameFolder);
    if (!openWebGl() || !session->scene.create()) {
        pageShowFailure("webgl");
        return 0;
    }
    session->settings.restore();
    initGame(session->game);
    session->afterInput();
    session->scene.reshape(kCanvasWidth, kCanvasHeight);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_request_animation_frame_loop(onFrame, nullptr);
    return 0;
}
