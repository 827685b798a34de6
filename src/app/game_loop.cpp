#include "app/game_loop.h"

#include <cstdint>

#include "model/game.h"
#include "world/records_store.h"
#include "world/settings_store.h"
#include "sound/sound.h"
#include "blocks/block_pass.h"
#include "physics/ball_control.h"
#include "render/ball_roll.h"
#include "world/game_flow.h"
#include "app/caption_timer.h"
#include "app/hint_request.h"
#include "app/pad_input.h"
#include "app/play_history.h"
#include "world/timed_wait.h"

namespace {

void loadSounds(Game& game)
{
    for (int i = 0; i < kSoundEffectCount; ++i) {
        loadSound(game, static_cast<SoundEffect>(i));
    }
    game.platform.setChunkVolume(game.settings.volume);
}

// The objects the first frame draws, all fresh.
void buildWorld(Game& game)
{
    game.grid.dims = GridDims{};
    game.ball = Ball{};
    game.candidateBall = Ball{};
    initGrid(game.grid, 0, 0, 0);
    buildBallMesh(game);
    game.goalMarker = GoalMarker{};
    game.camera.cameraDir = {};
    game.camera.cameraTarget = {};
    game.camera.cameraEye = {};
}

// The title and the ending only redraw. The ending's wait starts once a
// frame has shown the ending: entered from the title by Enter, the ending has
// not been drawn yet when the next tick comes.
void screenTick(Game& game)
{
    forgetMoves(game);
    cancelHint(game);
    if (game.endingCounter > 0 && game.endingDrawn && waitElapsed(game, kEndingWaitMs)) {
        showEnding(game);
    }
}

// A stage the ball phase loads is the one the blocks move on this tick. The
// goal pause holds the blocks still from the tick that starts it.
void stageTick(Game& game)
{
    const GroundContact contact = ballPhase(game);
    if (waitRunning(game)) {
        return;
    }
    blockPass(game, contact);
    fallingPass(game);
    noteTick(game);
    advanceHint(game);
}

void playTick(Game& game)
{
    if (stageInPlay(game.state)) {
        stageTick(game);
    } else {
        screenTick(game);
    }
}

}  // namespace

void initGame(Game& game)
{
    openSettings(game);
    openRecords(game);
    loadSounds(game);
    game.currentStage = 1;
    game.pushBlocked = 0;
    game.history = ValuePtr<PlayHistory>::make();
    buildWorld(game);
    loadTitle(game);
}

// While a wait runs nothing moves; the window goes on drawing, and the first
// tick after the wait's end finishes what started it.
void onTimer(Game& game)
{
    // Paused, nothing moves and no timer of play runs down.
    if (!game.paused) {
        advanceCaption(game);
    }
    advanceSaveNotice(game);
    if (!game.paused && !waitRunning(game)) {
        repeatHeldPadKeys(game);
        playTick(game);
    }
    game.platform.requestRedisplay();
    game.platform.armNextTick();
    // A stage entered or a volume changed is saved at once, so that no way
    // of ending the process loses it.
    if (game.settingsRead) {
        storeChangedSettings(game);
        storeChangedRecords(game);
    }
}

void onExit(Game& game)
{
    if (game.settingsRead) {
        storeSettings(game);
        storeChangedRecords(game);
    }
}
