/*
 * Plays fuzz inputs in a single game and platform that the process builds once and reuses.
 * FuzzGame lends both out and restores them when it is destroyed, so one loan must end before the
 * next begins. stageFileLength measures an input's stage part, eventsFromBytes turns bytes into
 * timed events, and playOrAbort runs them within a budget of ticks.
 */
#include "fuzz_play.h"

#include "model/game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fuzz_folder.h"
#include "soak/input_alphabet.h"
#include "soak/reused_game.h"
#include "soak/soak_case.h"
#include "model/grid.h"

namespace {

constexpr size_t kHeaderBytes = 9;
constexpr int kLongestWait = 15;

HeadlessPlatform& fuzzPlatform()
{
    static HeadlessPlatform platform;
    return platform;
}

ReusedGame& reusedGame()
{
    // Asking for the platform here builds it before the game, so at exit it is destroyed after the
    // game.
    static ReusedGame reused(fuzzPlatform(), fuzzFolder());
    return reused;
}

int64_t elevatorCount(const Grid& grid)
{
    // Counts only the records within the grid's current size, not those past it.
    const auto cells = grid.cells.begin();
    return std::count_if(cells, cells + cellCount(grid.dims), [](const Cell& cell) { return cell.elevator != 0; });
}

}  // namespace

FuzzGame::FuzzGame() : platform(fuzzPlatform()), game(reusedGame().game()) {}

FuzzGame::~FuzzGame()
{
    // Assigns into the shared platform rather than replacing it, so references to it stay valid.
    platform = HeadlessPlatform{};
    reusedGame().restoreAfterOneStage();
}

// The braces build the result in place; FuzzGame cannot be copied.
FuzzGame freshFuzzGame() { return {}; }

size_t stageFileLength(std::span<const uint8_t> input)
{
    if (input.size() < kHeaderBytes) {
        // Too short for a whole header, so there are no sizes to go by and all of it counts as
        // stage.
        return input.size();
    }
    const int64_t cells = cellCount({input[0], input[1], input[2]});
    // A 2x3x4 header announces 24 cells, so a 50-byte input gives 33 and a 20-byte one gives 20.
    return static_cast<size_t>(
        std::min<int64_t>(static_cast<int64_t>(input.size()), static_cast<int64_t>(kHeaderBytes) + cells));
}

std::vector<SimEvent> eventsFromBytes(std::span<const uint8_t> bytes)
{
    std::vector<SimEvent> events;
    int64_t tick = 1;
    // An odd last byte has no partner and is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // A byte of 18 waits 18 % 16 = 2 ticks, putting a first event at tick 3; a wait of 0
        // shares the previous event's tick. The tick never goes down, so the events come out in
        // order and the first one too late ends the list.
        tick += bytes[i] % (kLongestWait + 1);
        if (tick > kFuzzTicks) {
            break;
        }
        events.push_back(inputChoice(bytes[i + 1], tick));
    }
    return events;
}

void playOrAbort(Game& game, HeadlessPlatform& platform, const std::vector<SimEvent>& events)
{
    const Grid& grid = game.grid;
    // At least 1, as it divides the budget below.
    const int64_t tickCost = std::max<int64_t>(1, cellCount(grid.dims) + kElevatorCells * elevatorCount(grid));
    const int64_t lastEvent = events.empty() ? 0 : events.back().tick;
    // A 40x40x40 grid without elevators costs 64,000 a tick: 500,000 / 64,000 gives 7, raised to
    // 20. A small grid is held to 200, and then to 103 if its last event is at tick 3.
    const int64_t ticks =
        std::min(std::clamp(kFuzzCellTicks / tickCost, kFewestFuzzTicks, kFuzzTicks), lastEvent + kFuzzSettleTicks);
    const CaseOutcome outcome = playChecked(game, platform, events, ticks,
                                            {.tailKept = kTailBand,
                                             .checkInterval = kFuzzCheckInterval,
                                             .tallying = MotionTallying::Skipped,
                                             .endWhenSettled = true,
                                             .mostStageBuilds = kFuzzStageBuilds});
    if (outcome.violation) {
        std::fprintf(stderr, "broken invariant: %s\n", outcome.violation->c_str());
        // Aborting is what makes the fuzzer count this input as a crash and keep it.
        std::abort();
    }
}
