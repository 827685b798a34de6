#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/dialog_answers.h"
#include "script/play_options.h"
#include "script/script_player.h"

struct DesktopSession;

// A run of the desktop game that follows a script (--play) or takes a
// picture (--screenshot): its ticks come from the script's player, not from
// the real clock, so that tick N is the same tick tumbix-sim plays.
struct ScriptedRun {
    ScriptPlayer player;
    std::optional<ScreenshotOrder> screenshot;
    // The platform's script clock and open-dialog answers.
    std::function<void(uint32_t)> moveClock;
    DialogAnswers& dialogAnswers;
    int exitStatus = 0;
};

// The scripted run's next tick: its events, the tick and the frame's state;
// then, on the screenshot's tick, the frame drawn, written and the run ended.
void playScriptedTick(DesktopSession& session);
