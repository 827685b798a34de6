#include "app/input.h"

#include <algorithm>
#include <cstddef>

#include "model/game.h"
#include "sound/sound.h"
#include "world/game_flow.h"
#include "physics/move_count.h"
#include "app/hint_request.h"
#include "app/play_history.h"
#include "app/stage_chooser.h"

namespace {

constexpr double kCameraStep = 0.1;
// Pitch stays strictly between these, so the camera never turns over the
// top or under the floor.
constexpr double kPitchHighLimit = -1.570796326795;
constexpr double kPitchLowLimit = 3.0 * kPitchHighLimit;

constexpr int kNearestDistance = 3;
constexpr int kFarthestDistance = 75;

constexpr Camera kResetView;

// Adds a double step to a float camera value, storing the sum as a float.
float stepped(float value, double step) { return static_cast<float>(static_cast<double>(value) + step); }

// Row of walkKeyTable for a key, or -1 for a key that does not walk.
int walkKeyRow(unsigned char key)
{
    const auto* found = std::find(kWalkKeys.begin(), kWalkKeys.end(), key);
    return found == kWalkKeys.end() ? -1 : static_cast<int>(found - kWalkKeys.begin());
}

bool walkKey(unsigned char key) { return walkKeyRow(key) >= 0; }

// The keys that move the playing camera, whatever the ball is doing.
void moveCamera(Camera& camera, unsigned char key)
{
    switch (key) {
    case ' ':
        camera.cameraDistance = kResetView.cameraDistance;
        camera.cameraPitch = kResetView.cameraPitch;
        camera.cameraYaw = kResetView.cameraYaw;
        break;
    case '.':
        camera.cameraDistance = std::min(camera.cameraDistance + 1, kFarthestDistance);
        break;
    case ',':
        camera.cameraDistance = std::max(camera.cameraDistance - 1, kNearestDistance);
        break;
    default:
        break;
    }
}

// A new walk or mode change waits until the last step has finished and the
// ball is inside the grid.
bool ballIdle(const Game& game)
{
    return game.moving == 0 && game.keyReleased == 0 && game.moveDir == kMoveNone &&
           cellIndexAt(game.grid, game.ball.position) != -1;
}

void startWalk(Game& game, int row)
{
    beginMove(game);
    cancelHint(game);
    if (game.jumpMode != 0) {
        game.jumpState = 1;
    }
    const int quadrant = game.camera.viewQuadrant;
    if (isViewQuadrant(quadrant)) {
        game.moveDir = walkKeyTable[static_cast<size_t>(row)][static_cast<size_t>(quadrant - 1)];
    }
    game.moving = 1;
    countMoveStart(game);
}

void toggleJumpMode(Game& game)
{
    if (game.jumpMode != 0) {
        playSound(game, SoundEffect::ModeNormal);
        game.jumpMode = 0;
    } else {
        playSound(game, SoundEffect::ModeJump);
        game.jumpMode = 1;
    }
}

// A restart asked for in a stage is a move that can be taken back.
void restartByPlayer(Game& game)
{
    if (stageInPlay(game.state)) {
        beginMove(game);
    }
    cancelHint(game);
    restartStage(game);
}

void stageKeyDown(Game& game, unsigned char key)
{
    moveCamera(game.camera, key);
    if (key == kKeyUndo || key == kKeyBackspace) {
        undoMove(game);
        cancelHint(game);
        game.platform.requestRedisplay();
        return;
    }
    if (key == kKeyHint) {
        requestHint(game);
        game.platform.requestRedisplay();
        return;
    }
    if (!ballIdle(game)) {
        return;
    }
    if (const int row = walkKeyRow(key); row >= 0) {
        startWalk(game, row);
    } else if (key == kKeyJumpMode) {
        toggleJumpMode(game);
    }
    if (game.jumpState == 1) {
        playSound(game, SoundEffect::Jump);
    }
    game.platform.requestRedisplay();
}

void titleKeyDown(Game& game, unsigned char key)
{
    if (chooserKeyDown(game, key)) {
        return;
    }
    if (key == kKeyTab) {
        openChooser(game);
        return;
    }
    if (key != kKeyEnter) {
        return;
    }
    if (game.titleSelection == 1) {
        game.currentStage = game.settings.savedStage;
    }
    playSound(game, SoundEffect::Jump);
    loadCurrentStage(game);
}

void stageSpecialKey(Camera& camera, int key)
{
    switch (key) {
    case kSpecialKeyLeft:
        camera.cameraYaw = stepped(camera.cameraYaw, -kCameraStep);
        break;
    case kSpecialKeyRight:
        camera.cameraYaw = stepped(camera.cameraYaw, kCameraStep);
        break;
    case kSpecialKeyUp:
        camera.cameraPitch = stepped(camera.cameraPitch, kCameraStep);
        if (camera.cameraPitch >= kPitchHighLimit) {
            camera.cameraPitch = stepped(camera.cameraPitch, -kCameraStep);
        }
        break;
    case kSpecialKeyDown:
        camera.cameraPitch = stepped(camera.cameraPitch, -kCameraStep);
        if (camera.cameraPitch <= kPitchLowLimit) {
            camera.cameraPitch = stepped(camera.cameraPitch, kCameraStep);
        }
        break;
    default:
        break;
    }
}

void titleSpecialKey(Game& game, int key)
{
    if (chooserSpecialKey(game, key) || (key != kSpecialKeyUp && key != kSpecialKeyDown)) {
        return;
    }
    game.titleSelection = game.titleSelection == 0 ? 1 : 0;
    playSound(game, SoundEffect::Red1);
}

// Back to the title as the game starts on it: the campaign from stage 1 (or
// the saved one), no opened file, the ball at rest.
void returnToTitle(Game& game)
{
    haltBall(game);
    game.openedFileMode = false;
    game.currentStage = 1;
    game.endingCounter = 0;
    loadTitle(game);
}

// On the pause card only p, Escape and q do anything.
void pausedKeyDown(Game& game, unsigned char key)
{
    if (key == kKeyPause) {
        game.paused = false;
    } else if (key == kKeyEscape) {
        game.paused = false;
        returnToTitle(game);
    } else if (key == kKeyQuit) {
        game.quitAsked = true;
    }
    game.platform.requestRedisplay();
}

}  // namespace

void onKeyDown(Game& game, unsigned char key)
{
    if (game.paused) {
        pausedKeyDown(game, key);
    } else if (key == kKeyPause && stageInPlay(game.state)) {
        game.paused = true;
        game.platform.requestRedisplay();
    } else if (key == kKeyQuit && game.state == GameState::Title && !game.chooser.shown) {
        game.quitAsked = true;
    } else if (key == kKeyRestart && game.state != GameState::Ending) {
        restartByPlayer(game);
    } else if (game.state == GameState::Title) {
        titleKeyDown(game, key);
    } else if (stageInPlay(game.state)) {
        stageKeyDown(game, key);
    }
}

// Any walk key ends the walk, whichever one started it.
void onKeyUp(Game& game, unsigned char key)
{
    if (!stageInPlay(game.state)) {
        return;
    }
    if (walkKey(key)) {
        game.keyReleased = 1;
        game.moving = 0;
    }
    game.platform.requestRedisplay();
}

void onSpecialKey(Game& game, int key)
{
    // The help card is only drawn, so it opens and closes in every state.
    if (key == kSpecialKeyF1) {
        game.helpShown = !game.helpShown;
        game.platform.requestRedisplay();
    } else if (key == kSpecialKeyF11) {
        // The platform follows the record; the tick saves it.
        game.records.fullscreen = !game.records.fullscreen;
        game.platform.requestRedisplay();
    } else if (game.state == GameState::Title) {
        titleSpecialKey(game, key);
    } else if (stageInPlay(game.state) && !game.paused) {
        stageSpecialKey(game.camera, key);
    }
}

void onMainMenu(Game& game, int value)
{
    if (value == 1) {  // restart
        restartByPlayer(game);
    } else if (value == 2) {  // title
        returnToTitle(game);
    }
}

void onFileMenu(Game& game, int value)
{
    if (value == 1) {  // open
        const int loads = game.stageLoads;
        openStageFile(game);
        if (game.stageLoads != loads) {
            forgetMoves(game);
            cancelHint(game);
        }
    }
    game.platform.requestRedisplay();
}

void onSoundMenu(Game& game, int value) { changeVolume(game, value); }
