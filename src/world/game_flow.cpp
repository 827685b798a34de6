/*
 * Moves the game between the title, the numbered stages, an opened file and the ending. Loading
 * has two halves: loadStageFile puts a stage's values into the grid, then rebuild makes cells,
 * ball and goal positions from them and resets the move tally and pause. loadCurrentStage chooses
 * between the opened file, a listed stage and, past the last number, the ending, whose next call
 * leads back to the title. A load that fails shows a message and skips the rebuild.
 */
#include "world/game_flow.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "model/directions.h"
#include "model/game.h"
#include "sound/sound.h"
#include "world/stage_file.h"
#include "world/stage_par.h"
#include "world/timed_wait.h"

namespace {

constexpr const char* kTitleFile = "SYS/tit";
constexpr const char* kEndingFile = "SYS/tha";
constexpr const char* kStageFolder = "STAGE";

// The longest stage path the game opens.
constexpr size_t kStagePathLimit = 1023;

constexpr const char* kCannotOpenFile = "ファイルを開けませんでした。";
constexpr const char* kCannotOpenStageFile = "ステージファイルを開けませんでした。";

void showFailure(Game& game, const char* text) { game.platform.showMessage("", text); }

// Reads no file: it works from the values the last successful load left in the grid, which is how
// an opened stage restarts.
void rebuild(Game& game)
{
    rebuildStage(game.grid, game.ball, game.goalMarker);
    ++game.stageLoads;
    game.tally = MoveTally{};
    game.paused = false;
}

// The title and the ending: screens that replace the grid without clearing
// the old stage's region first.
bool loadScreen(Game& game, const char* file)
{
    if (!loadStageFile(game.grid, game.root / file, false)) {
        showFailure(game, kCannotOpenFile);
        return false;
    }
    game.goalTimer = 0;
    cancelWait(game);
    game.stagePar.reset();
    rebuild(game);
    return true;
}

}  // namespace

int searchStages(Game& game)
{
    const int shipped = searchStageFolder(game, kStageFolder);
    if (game.playerStageFolder.empty()) {
        return shipped;
    }
    return enumerateStages(game, shipped, game.playerStageFolder.string());
}

namespace {

// Opens stage currentStage, which must be in stageList.
void loadListedStage(Game& game)
{
    // Set before the load, so the number is kept even when the stage file then fails to open.
    game.settings.savedStage = game.currentStage;
    const std::string& path = game.stageList[static_cast<size_t>(game.currentStage - 1)];
    if (path.size() > kStagePathLimit || !loadStageFile(game.grid, game.root / path, true)) {
        showFailure(game, kCannotOpenStageFile);
        return;
    }
    game.state = GameState::Stage;
    game.stagePar = readStagePar(game.root / path);
    rebuild(game);
}

// A relative path from the dialog is relative to the game folder.
void openChosenFile(Game& game, const std::string& chosen)
{
    if (!loadStageFile(game.grid, game.root / chosen, true)) {
        showFailure(game, kCannotOpenFile);
        return;
    }
    // Set only once the file has loaded, so a failed choice leaves the mode as it was.
    game.openedFileMode = true;
    game.openedFile = chosen;
    game.stagePar = readStagePar(game.root / chosen);
    loadCurrentStage(game);
}

}  // namespace

void loadTitle(Game& game)
{
    game.state = GameState::Title;
    game.chooser.shown = false;
    if (loadScreen(game, kTitleFile)) {
        playSound(game, SoundEffect::Goal);
    }
}

void showEnding(Game& game)
{
    // The counter goes 0, 1, 0: the first call finds 0 and shows the ending, the second finds 1,
    // clears it and lets loadTitle replace the Ending state set here.
    const int shown = game.endingCounter;
    game.endingCounter = shown + 1;
    game.state = GameState::Ending;
    game.endingDrawn = false;
    if (shown != 0) {
        game.endingCounter = 0;
        loadTitle(game);
        return;
    }
    loadScreen(game, kEndingFile);
}

void loadCurrentStage(Game& game)
{
    game.goalTimer = 0;
    cancelWait(game);
    if (game.openedFileMode) {
        game.state = GameState::OpenedStage;
        rebuild(game);
        return;
    }
    // Searched afresh so that count and stageList agree when the list is indexed. With 12 stages,
    // number 13 leads to the ending and currentStage returns to 1.
    const int count = searchStages(game);
    // A damaged settings file can hand the title's continue entry a number
    // below 1, which names no stage.
    if (game.currentStage < 1) {
        game.currentStage = 1;
    }
    if (game.currentStage > count) {
        game.currentStage = 1;
        showEnding(game);
        return;
    }
    loadListedStage(game);
}

void haltBall(Game& game)
{
    game.ball.velocity = {0.0f, 0.0f, 0.0f};
    game.candidateBall.velocity = {0.0f, 0.0f, 0.0f};
    game.moving = 0;
    game.keyReleased = 0;
    game.moveDir = kMoveNone;
    game.jumpState = 0;
}

void restartStage(Game& game)
{
    // rebuildStage places the ball but leaves its velocity alone, so the motion has to be cleared
    // here.
    haltBall(game);
    loadCurrentStage(game);
}

void openStageFile(Game& game)
{
    if (const std::optional<std::string> chosen = game.platform.chooseStageFile()) {
        openChosenFile(game, *chosen);
    }
    game.platform.requestRedisplay();
}
