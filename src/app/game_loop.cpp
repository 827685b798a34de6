#include "app/game_loop.h"

#include <cstdint>
#include <memory>

#include "model/game.h"
#include "world/settings_store.h"
#include "sound/sound.h"
#include "blocks/block_pass.h"
#include "physics/ball_control.h"
#include "render/ball_roll.h"
#include "world/game_flow.h"
#include "app/pad_input.h"
#include "app/play_history.h"

namespace {

constexpr uint32_t kEndingWaitMs = 6000;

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
    game.guideLine = GuideLine{};
    game.camera.cameraDir = {};
    game.camera.cameraTarget = {};
    game.camera.cameraEye = {};
}

// The title and the ending only redraw; the ending's wait runs once the
// next tick is armed. The wait blocks the drawing too, so it waits for a
// frame to have shown the ending: entered from the title by Enter, the
// ending has not been drawn yet when the next tick comes.
void screenTick(Game& game)
{
    forgetMoves(game);
    game.platform.requestRedisplay();
    game.platform.armNextTick();
    if (game.endingCounter > 0 && game.endingDrawn) {
        game.platform.sleepMs(kEndingWaitMs);
        showEnding(game);
    }
}

// A stage the ball phase loads is the one the blocks move on this tick.
void stageTick(Game& game)
{
    const GroundContact contact = ballPhase(game);
    blockPass(game, contact);
    fallingPass(game);
    noteTick(game);
    game.platform.requestRedisplay();
    game.platform.armNextTick();
}

}  // namespace

void initGame(Game& game)
{
    openSettings(game);
    loadSounds(game);
    game.currentStage = 1;
    game.pushBlocked = 0;
    game.history = std::make_shared<PlayHistory>();
    buildWorld(game);
    loadTitle(game);
}

void onTimer(Game& game)
{
    repeatHeldPadKeys(game);
    if (stageInPlay(game.state)) {
        stageTick(game);
    } else {
        screenTick(game);
    }
    // A stage entered or a volume changed is saved at once, so that no way
    // of ending the process loses it.
    if (game.settingsRead) {
        storeChangedSettings(game);
    }
}

void onExit(Game& game)
{
    if (game.settingsRead) {
        storeSettings(game);
    }
}
