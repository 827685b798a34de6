/*
 * Builds the views that the frame benchmark and the web page draw, each a name with a function
 * that brings a started game there. The functions run only when a caller calls build, so a shipped
 * stage is read from disk at that point and not when the list is made. Still views go through
 * play, the moving one through playInMotion.
 */
#include "frame_scenes.h"

#include <filesystem>

#include "model/game.h"
#include "app/input.h"
#include "bench_world.h"
#include "render/frame_state.h"
#include "soak/stage_collection.h"
#include "world/game_flow.h"
#include "world/stage_file.h"
#include "worst_grid.h"

namespace {

// 8 + 1 + 8 cells, so with the ball at index 8 the reach covers 0 to 16 on each axis.
constexpr int kReach = 17;  // the culling draws 8 cells either side of the ball's

void play(Game& game, const std::vector<uint8_t>& stage)
{
    playAsOpened(game, stage);
    advanceFrameState(game);
}

// A hundred ticks of play with blocks falling: elevators and falling
// blocks are caught between cells, the ball somewhere on its way.
void playInMotion(BenchGame& bench, const std::vector<uint8_t>& stage)
{
    constexpr int64_t kTicks = 100;
    playAsOpened(bench.game, stage);
    startFalls(bench.game.grid);
    RandomPlay play(kTicks);
    for (int64_t tick = 0; tick < kTicks; ++tick) {
        play.tick(bench);
    }
}

}  // namespace

std::vector<uint8_t> densestStage()
{
    const uint8_t middle = kReach / 2;
    // Three sides, the ball's start, then the goal, followed by one byte per cell.
    std::vector<uint8_t> bytes = {kReach, kReach, kReach, middle, middle, middle, 0, 0, 0};
    for (int n = 0; n < kReach * kReach * kReach; ++n) {
        // Steps of 1, 17 and 289 all leave 1 when divided by 4, so neighbours along each axis
        // differ in kind.
        bytes.push_back(static_cast<uint8_t>(kPlainBlock + n % 4));
    }
    return bytes;
}

std::vector<FrameScene> frameScenes()
{
    // The densest view must stay first: the frame benchmark takes front() for its unculled run.
    std::vector<FrameScene> scenes = {
        {"densest_17x17x17", [](BenchGame& bench) { play(bench.game, densestStage()); }},
        {"title", [](BenchGame&) {}},
        {"ending", [](BenchGame& bench) { showEnding(bench.game); }},
        {"worst_grid_in_motion", [](BenchGame& bench) { playInMotion(bench, worstGridStage()); }},
    };
    const std::vector<std::filesystem::path> stages = shippedStages();
    if (!stages.empty()) {
        const std::filesystem::path last = stages.back();
        // The path is captured by value because the function outlives this call.
        scenes.push_back({"stage_" + last.stem().string(), [last](BenchGame& bench) { play(bench.game, fileBytes(last)); }});
        scenes.push_back({"stage_" + last.stem().string() + "_turned", [last](BenchGame& bench) {
                              play(bench.game, fileBytes(last));
                              for (int i = 0; i < 7; ++i) {
                                  onSpecialKey(bench.game, kSpecialKeyLeft);
                              }
                              onSpecialKey(bench.game, kSpecialKeyUp);
                          }});
    }
    return scenes;
}
