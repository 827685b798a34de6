#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/ball.h"
#include "model/cell.h"
#include "model/game_state.h"
#include "model/grid.h"
#include "model/hint.h"
#include "model/pad_state.h"
#include "model/vec3f.h"

struct Game;

// What a tick of a stage in play reads and writes, less what only the frame
// shows: the camera, the ball's mesh, the marker's spin, the caption (and the
// count of stage builds it follows) and how long a hint stays up. Ticks with
// no input that bring it back to what it was repeat themselves for good.
struct TickState {
    GridDims dims;
    // The grid's own records, and the words of its marks.
    std::vector<Cell> cells;
    std::vector<uint64_t> movingMarks;
    std::vector<uint64_t> fallingMarks;
    std::vector<uint64_t> columnOccupancy;
    Ball ball;
    Ball candidateBall;
    Vec3f goalPosition;
    GameState state = GameState::Title;
    int moveDir = 0;
    int moving = 0;
    int keyReleased = 0;
    int jumpMode = 0;
    int jumpState = 0;
    int pushBlocked = 0;
    int goalTimer = 0;
    PadState pad;
    HintStatus hintStatus = HintStatus::Off;
    int hintRequest = 0;
    int currentStage = 0;
    int endingCounter = 0;
    bool openedFileMode = false;
    std::optional<uint32_t> waitEndMs;

    friend bool operator==(const TickState&, const TickState&) = default;
};

// Fills `state` from the game, in the storage it already has.
void captureTickState(TickState& state, const Game& game);

// Watches a play with no more events to come for a cycle: from a tick that
// leaves the world at rest, the next kLongestCycle ticks' states are compared
// with that tick's. A ball at rest may keep its fall speed swinging between
// a few values, so the world repeats itself every 1, 2 or 4 ticks rather than
// standing still.
class SettleWatch {
public:
    static constexpr int kLongestCycle = 4;

    // Called after each tick once no event is left: the cycle's length in
    // ticks when the game is back in the state of the tick the watch started
    // at, else 0. A watch that finds no cycle ends, and a new one starts only
    // on a tick that may start one.
    int closedCycle(const Game& game, bool mayStart);

private:
    bool watching_ = false;
    int ticksWatched_ = 0;
    TickState start_;
    TickState now_;
};
