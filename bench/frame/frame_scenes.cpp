#include "frame_scenes.h"

#include <filesystem>

#include "app/game.h"
#include "app/input.h"
#include "bench_world.h"
#include "render/frame_state.h"
#include "stage_collection.h"
#include "world/stage_file.h"

namespace {

constexpr int kReach = 17;  // the culling draws 8 cells either side of the ball's

// Every cell a block, the kinds in turn, the goal in a corner.
std::vector<uint8_t> densestStage()
{
    const uint8_t middle = kReach / 2;
    std::vector<uint8_t> bytes = {kReach, kReach, kReach, middle, middle, middle, 0, 0, 0};
    for (int n = 0; n < kReach * kReach * kReach; ++n) {
        bytes.push_back(static_cast<uint8_t>(kPlainBlock + n % 4));
    }
    return bytes;
}

void play(Game& game, const std::vector<uint8_t>& stage)
{
    playAsOpened(game, stage);
    advanceFrameState(game);
}

}  // namespace

std::vector<FrameScene> frameScenes()
{
    std::vector<FrameScene> scenes = {
        {"densest_17x17x17", [](Game& game) { play(game, densestStage()); }},
        {"title", [](Game&) {}},
    };
    const std::vector<std::filesystem::path> stages = shippedStages();
    if (!stages.empty()) {
        const std::filesystem::path last = stages.back();
        scenes.push_back({"stage_" + last.stem().string(), [last](Game& game) { play(game, fileBytes(last)); }});
        scenes.push_back({"stage_" + last.stem().string() + "_turned", [last](Game& game) {
                              play(game, fileBytes(last));
                              for (int i = 0; i < 7; ++i) {
                                  onSpecialKey(game, kSpecialKeyLeft);
                              }
                              onSpecialKey(game, kSpecialKeyUp);
                          }});
    }
    return scenes;
}
