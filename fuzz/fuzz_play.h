#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "script/sim_script.h"

#include "headless/headless_platform.h"

struct Game;

// The process's one game over the fuzz folder and its platform, both as
// newly built, lent to one input's run. Both are put back as newly built
// when the loan ends, within the run, so that the run frees what it
// allocated. Every stage an input's run loads is the input's own bytes, so
// only the records of that stage's shape are put back (see
// ReusedGame::restoreAfterOneStage).
class FuzzGame {
public:
    FuzzGame();
    ~FuzzGame();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    HeadlessPlatform& platform;
    Game& game;
};
FuzzGame freshFuzzGame();

// How long a fuzz input plays: until kFuzzSettleTicks after its last event,
// time for what the event set going to come to rest, and at most kFuzzTicks,
// two seconds: some 25 keys and the second after the last, in which an
// elevator or a falling block crosses 11 cells. Long plays are the soak's;
// the fuzzer's worth is the variety of stages and keys it tries. Fewer ticks
// on a large grid or one crowded with elevators, whose ticks cost more
// without adding anything new: kFuzzCellTicks ticks of a cell each, where an
// elevator, stepped on every tick, costs as much as kElevatorCells cells.
inline constexpr int64_t kFuzzTicks = 200;
inline constexpr int64_t kFuzzSettleTicks = 100;
inline constexpr int64_t kFuzzCellTicks = 500'000;
inline constexpr int64_t kElevatorCells = 12;
inline constexpr int64_t kFewestFuzzTicks = 20;
// A play also ends at its kFuzzStageBuilds-th stage build: a ball that
// keeps leaving the world starts the same stage over on every fall, as often
// as every tick, and each start costs a whole load.
inline constexpr int kFuzzStageBuilds = 30;
// The world is checked after every kFuzzCheckInterval-th tick and after the
// last: a broken world stays broken, and checking it every tick would cost
// more than the play.
inline constexpr int64_t kFuzzCheckInterval = 10;

// The part of an input that is a stage file: the nine header bytes and the
// cells they announce, or less where the input ends. The loaders ignore
// what follows, so the rest is free to steer the play.
size_t stageFileLength(std::span<const uint8_t> input);

// Input events from bytes, two per event: the ticks to wait before it
// (0..15) and its choice from the soak's input alphabet, all within
// kFuzzTicks.
std::vector<SimEvent> eventsFromBytes(std::span<const uint8_t> bytes);

// Plays the ticks its input and grid are given with the events and stops
// the process, naming the broken invariant, at the first check that finds
// one. Only the records just past the grid are watched: keeping them all
// would cost more than the play.
void playOrAbort(Game& game, HeadlessPlatform& platform, const std::vector<SimEvent>& events);
