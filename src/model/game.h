#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/platform.h"
#include "model/settings.h"
#include "model/sound_effect.h"
#include "model/sound_gate.h"
#include "model/stage_listing.h"
#include "model/ball.h"
#include "model/ball_mesh.h"
#include "model/camera.h"
#include "model/directions.h"
#include "model/game_state.h"
#include "model/goal_marker.h"
#include "model/grid.h"
#include "model/hint.h"
#include "model/mouse_drag.h"
#include "model/move_tally.h"
#include "model/records.h"
#include "model/stage_chooser.h"
#include "model/pad_state.h"
#include "model/value_ptr.h"

class PlayHistory;  // app/play_history.h

// All mutable state of one running game but the platform it runs on and its
// folder: a plain value, so a copy is a game of its own and two records
// compare equal exactly when every field does. The paths in it are values
// too: a record copied into a game over another folder keeps the settings
// file and player's stage folder it was given.
struct GameRecord {
    // As a game over this folder starts, before initGame.
    explicit GameRecord(const std::filesystem::path& root) { settingsStore.file = root / "SYS/sys"; }

    friend bool operator==(const GameRecord&, const GameRecord&) = default;

    GameState state = GameState::Title;
    Settings settings;
    bool settingsRead = false;  // settings are written only after start-up has read them
    SettingsStore settingsStore;
    Records records;
    Records storedRecords;  // what the records file holds, or was last meant to hold
    bool recordsProblemTold = false;
    // A second stage folder, searched after root's STAGE/: the player's own
    // stages beside an installed game. Empty: none.
    std::filesystem::path playerStageFolder;

    // Sound: the unscrambled bytes of each effect, whether the platform could
    // decode them, and the three rate limiters.
    std::array<std::vector<uint8_t>, kSoundEffectCount> soundBuffers;
    std::array<bool, kSoundEffectCount> soundLoaded{};
    SoundGate stopGate;
    SoundGate greenGate;
    SoundGate fallGate;

    Grid grid;
    Ball ball;
    Ball candidateBall;

    // Control flags set by the keys and consumed by the tick.
    int moveDir = kMoveNone;  // a kMove code from model/directions.h
    int moving = 0;
    int keyReleased = 0;
    int jumpMode = 0;
    int jumpState = 0;  // 1 requested, 2 in the air
    int pushBlocked = 0;
    int goalTimer = 0;
    int titleSelection = 0;
    StageChooser chooser;    // opened on the title with Tab
    bool paused = false;     // p in play: the tick stands still under the pause card
    bool quitAsked = false;  // q on the title or the pause card: the platform ends the game as a stop signal does
    PadState pad;
    MouseDrag mouseDrag;
    Hint hint;  // the h key's answer, drawn by the platform
    MoveTally tally;
    std::optional<int> stagePar;  // the stage's shortest solution, when it ships with one

    // Game flow.
    int currentStage = 1;
    int endingCounter = 0;
    bool endingDrawn = false;  // a frame has shown the ending since it was entered
    bool openedFileMode = false;
    std::string openedFile;             // the path the dialog gave for the opened stage
    std::optional<uint32_t> waitEndMs;  // the clock reading at which a running wait ends
    std::vector<std::string> stageList;
    StageListing stageListing;  // the last search of STAGE, reused while its folders stand
    int stageLoads = 0;         // counts every stage, title and ending built, so a change shows a fresh start

    // The moves of this stage that undo can take back, kept by the app layer
    // from initGame on; none in the games a search plays on.
    ValuePtr<PlayHistory> history;

    // Text over the scene: the ticks the stage caption has left and the
    // stage build it was started for, and whether the help card is up.
    int captionTicks = 0;
    int captionLoad = 0;
    bool helpShown = false;

    // A window or a page draws this game's frames: only then does the tick
    // roll the ball's mesh, which searches, the runner and the soak never read.
    bool drawn = false;

    // State shared by the tick and the frame.
    BallMesh ballMesh;
    GoalMarker goalMarker;
    Camera camera;
};

// Nothing else in the program keeps state, so several games can run side by
// side in one process.
struct Game : GameRecord {
    Game(Platform& gamePlatform, std::filesystem::path gameRoot)
        : GameRecord(gameRoot), platform(gamePlatform), root(std::move(gameRoot))
    {
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The record alone, to copy from or into.
    GameRecord& record() { return *this; }
    const GameRecord& record() const { return *this; }

    Platform& platform;
    std::filesystem::path root;  // the game folder; every file is named relative to it
};
