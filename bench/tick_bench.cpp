/*
 * Times single ticks of random play, on a shipped stage or on the worst grid. The game is prepared
 * before the loop, and each iteration is one RandomPlay::tick. The worst grid would run down as
 * its blocks land, so it is put back from a copy at intervals, while the random play carries on
 * where it was.
 */
#include "tick_bench.h"

#include "bench_world.h"
#include "soak/stage_collection.h"
#include "worst_grid.h"

namespace {

constexpr int64_t kPlayTicks = 100'000;
// The worst grid is built afresh this often, before its elevators reach
// their tops and its blocks the floor.
constexpr int64_t kWorstGridCycle = 250;

}  // namespace

void benchTickOnStage(benchmark::State& state, const std::filesystem::path& stage)
{
    BenchGame bench(benchGameFolder());
    playAsOpened(bench.game, fileBytes(stage));
    RandomPlay play(kPlayTicks);
    for (auto _ : state) {
        play.tick(bench);
    }
    state.counters["cells"] = static_cast<double>(cellCount(bench.game.grid.dims));
}

void benchTickOnWorstGrid(benchmark::State& state)
{
    BenchGame bench(benchGameFolder());
    playAsOpened(bench.game, worstGridStage());
    startFalls(bench.game.grid);
    // Taken after startFalls, so that each restored grid has its blocks already falling.
    const Grid fresh = bench.game.grid;
    const Ball freshBall = bench.game.ball;
    RandomPlay play(kPlayTicks);
    GridActivity activity;
    int64_t ticks = 0;
    for (auto _ : state) {
        // True before ticks 1, 251, 501 and so on; the copying is kept out of the timing.
        if (ticks++ % kWorstGridCycle == 0) {
            state.PauseTiming();
            bench.game.grid = fresh;
            bench.game.ball = freshBall;
            state.ResumeTiming();
        }
        play.tick(bench);
        // Sampled once, after 125 ticks, halfway through the first cycle; a shorter run reports
        // zeros.
        if (ticks == kWorstGridCycle / 2) {
            activity = gridActivity(bench.game.grid);
        }
    }
    state.counters["moving_elevators"] = static_cast<double>(activity.movingElevators);
    state.counters["falling_blocks"] = static_cast<double>(activity.fallingBlocks);
}
