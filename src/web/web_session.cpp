/*
 * Drives the game by animation frames: it runs the ticks due, each in a fixed order, and then
 * draws at most one picture however many ticks ran. Settings are looked at after the ticks as well
 * as after outside input, so a change from either side is noticed.
 */
#include "web/web_session.h"

#include <emscripten.h>

#include "app/game_loop.h"
#include "app/mouse_camera.h"
#include "web/browser_gamepads.h"
#include "web/page_calls.h"
#include "render/frame_state.h"

namespace {

// A quarter of a second of ticks at most per frame.
constexpr int kMaxCatchUpTicks = 25;

}  // namespace

// platform is declared before game in the struct, so it is already built when game is given it.
WebSession::WebSession(const std::filesystem::path& folder)
    : game(platform, folder), pacer(kMaxCatchUpTicks), settings(folder / "SYS/sys")
{
    game.drawn = true;
}

void WebSession::frame(double nowMs)
{
    const double start = emscripten_get_now();
    if (pageBusy() != 0) {
        pacer.restart(nowMs);
        return;
    }
    for (int due = pacer.ticksDue(nowMs); due > 0; --due) {
        tick();
    }
    hints.serve(game);
    afterInput();
    // The request is used up even when the picture turns out to show nothing new.
    if (platform.takeRedisplay() && stillFrames.showsNew(game)) {
        scene.draw(game);
        text.show(pageScreenText(game));
        pageFrameDrawn(static_cast<int>(ticks), static_cast<int>(game.state), game.currentStage,
                       emscripten_get_now() - start);
    }
}

void WebSession::tick()
{
    ++ticks;
    // Stops at the first key still to come, so the queue must stay sorted by tick; a key whose
    // tick has passed goes out on the next one.
    for (; !scheduledKeys.empty() && scheduledKeys.front().tick <= ticks; scheduledKeys.pop_front()) {
        deliverKey(game, scheduledKeys.front().pressed, scheduledKeys.front().key);
    }
    gamepads.update(game, sampleStandardGamepads());
    onTimer(game);
    advanceFrameState(game);
    touch.afterTick(game, keys);
}

void WebSession::afterInput() { settings.storeIfChanged(game.settings); }

void WebSession::releaseHeld()
{
    keys.releaseAll(game);
    gamepads.releaseAll(game);
    onMouseDragEnd(game);
}
