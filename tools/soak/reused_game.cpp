#include "soak/reused_game.h"

namespace {

// Every field but the platform and the folder, which a game keeps for life.
// A field added to Game must be added here.
void copyState(Game& to, const Game& from)
{
    to.state = from.state;
    to.settings = from.settings;
    to.settingsRead = from.settingsRead;
    to.settingsStore = from.settingsStore;
    to.playerStageFolder = from.playerStageFolder;
    to.soundBuffers = from.soundBuffers;
    to.soundLoaded = from.soundLoaded;
    to.stopGate = from.stopGate;
    to.greenGate = from.greenGate;
    to.fallGate = from.fallGate;
    to.grid = from.grid;
    to.ball = from.ball;
    to.candidateBall = from.candidateBall;
    to.moveDir = from.moveDir;
    to.moving = from.moving;
    to.keyReleased = from.keyReleased;
    to.jumpMode = from.jumpMode;
    to.jumpState = from.jumpState;
    to.pushBlocked = from.pushBlocked;
    to.goalTimer = from.goalTimer;
    to.titleSelection = from.titleSelection;
    to.pad = from.pad;
    to.hint = from.hint;
    to.currentStage = from.currentStage;
    to.endingCounter = from.endingCounter;
    to.endingDrawn = from.endingDrawn;
    to.openedFileMode = from.openedFileMode;
    to.openedFile = from.openedFile;
    to.waitEndMs = from.waitEndMs;
    to.stageList = from.stageList;
    to.stageListing = from.stageListing;
    to.stageLoads = from.stageLoads;
    to.history = from.history;
    to.captionTicks = from.captionTicks;
    to.captionLoad = from.captionLoad;
    to.helpShown = from.helpShown;
    to.ballMesh = from.ballMesh;
    to.goalMarker = from.goalMarker;
    to.guideLine = from.guideLine;
    to.camera = from.camera;
}

}  // namespace

ReusedGame::ReusedGame(Platform& platform, const std::filesystem::path& root)
    : pristine_(pristinePlatform_, root), game_(platform, root)
{
}

Game& ReusedGame::fresh()
{
    copyState(game_, pristine_);
    return game_;
}
