#pragma once

#include <deque>
#include <filesystem>

#include "model/game.h"
#include "app/tick_pacer.h"
#include "render/still_screen.h"
#include "web/held_keys.h"
#include "web/key_names.h"
#include "web/page_hints.h"
#include "web/page_screen_text.h"
#include "web/page_text_layer.h"
#include "web/standard_gamepads.h"
#include "web/stored_settings.h"
#include "web/touch_play.h"
#include "web/web_platform.h"
#include "webgl/webgl_scene.h"

// A key event meant for one tick: the page's own tests play recorded
// solutions through it, tick for tick as the headless runner does.
struct ScheduledKey {
    long tick;
    bool pressed;
    GameKey key;
};

// The running page: the game, its platform and renderer, and the frame loop
// that paces the ticks.
struct WebSession {
    explicit WebSession(const std::filesystem::path& folder);

    // One animation frame: the ticks due, each after a look at the
    // controllers and followed by its frame's state changes as on the
    // desktop, then one picture and its text if any was asked for and it
    // would show anything new, as the desktop's redisplays go.
    void frame(double nowMs);
    // After anything the page hands the game: settings that changed are stored.
    void afterInput();
    // The page lost the keys and the pointer (a blur, a hidden tab, a
    // cancelled pointer): nothing held walks or turns on by itself.
    void releaseHeld();

    WebPlatform platform;
    Game game;
    WebGlScene scene;
    PageTextLayer text{kPageFont};
    TickPacer pacer;
    StillScreenFrames stillFrames;
    StoredSettings settings;
    PolledGamepads gamepads;
    HeldKeys keys;
    TouchPlay touch;
    PageHints hints;
    std::deque<ScheduledKey> scheduledKeys;
    long ticks = 0;

private:
    // The scheduled keys and the controllers first, then the game's tick,
    // then what a swipe holds.
    void tick();
};
