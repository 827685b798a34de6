/*
 * Builds the named scenes that the desktop frame benchmark and the web page draw. Stage files are
 * read while the lists are built, but nothing is played until a caller runs a scene's build
 * function on a started BenchGame. That function loads the stage, advances one frame's state and
 * then presses the camera keys through the game's own input handler.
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
    // Has to follow playAsOpened, which fills the grid whose loose blocks are set falling here.
    startFalls(bench.game.grid);
    // As long as the loop below, so the events run through once and never start over.
    RandomPlay play(kTicks);
    for (int64_t tick = 0; tick < kTicks; ++tick) {
        play.tick(bench);
    }
}

// The parentheses matter: they ask for `times` copies of the key, where braces would make a list
// of two numbers.
std::vector<int> repeated(int key, int times) { return std::vector<int>(static_cast<size_t>(times), key); }

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

FrameScene turnedScene(const std::string& name, const std::vector<uint8_t>& stage, const CameraTurn& turn)
{
    // The stage and turn are captured by value, because the scene is run after the caller's
    // vectors may be gone.
    return {name, [stage, turn](BenchGame& bench) {
                play(bench.game, stage);
                for (const int key : turn.keys) {
                    onSpecialKey(bench.game, key);
                }
            }};
}

}  // namespace

const std::vector<CameraTurn>& cameraTurns()
{
    // The order counts: frameScenes takes entries 0 and 1 for the last stage's plain and turned
    // views.
    static const std::vector<CameraTurn> turns = {
        {"start", {}},
        {"turned", joined(repeated(kSpecialKeyLeft, 7), {kSpecialKeyUp})},
        {"from_above", joined(repeated(kSpecialKeyRight, 16), repeated(kSpecialKeyUp, 6))},
        {"from_behind_low", joined(repeated(kSpecialKeyLeft, 31), repeated(kSpecialKeyDown, 6))},
    };
    return turns;
}

void addTurnedScenes(std::vector<FrameScene>& scenes, const std::string& name, const std::vector<uint8_t>& stage)
{
    for (const CameraTurn& turn : cameraTurns()) {
        scenes.push_back(turnedScene(name + "_" + turn.name, stage, turn));
    }
}

std::vector<FrameScene> shippedViews()
{
    std::vector<FrameScene> views;
    for (const std::filesystem::path& stage : shippedStages()) {
        addTurnedScenes(views, stage.stem().string(), fileBytes(stage));
    }
    return views;
}

std::vector<uint8_t> densestStage()
{
    // 17 / 2 is 8, the centre cell counted from 0, with 8 cells on either side.
    const uint8_t middle = kReach / 2;
    // Nine header bytes come before the cells: the size, the ball's cell 8, 8, 8 and three zeros.
    // With 17 * 17 * 17 = 4913 cells the stage is 4922 bytes long.
    std::vector<uint8_t> bytes = {kReach, kReach, kReach, middle, middle, middle, 0, 0, 0};
    for (int n = 0; n < kReach * kReach * kReach; ++n) {
        // Cycles through four consecutive kinds: cells 0 to 3 get kPlainBlock to kPlainBlock + 3,
        // and cell 4 is kPlainBlock again.
        bytes.push_back(static_cast<uint8_t>(kPlainBlock + n % 4));
    }
    return bytes;
}

std::vector<FrameScene> frameScenes()
{
    // The densest scene must stay first: the frame benchmark takes front() for its run without
    // culling.
    std::vector<FrameScene> scenes = {
        {"densest_17x17x17", [](BenchGame& bench) { play(bench.game, densestStage()); }},
        {"title", [](BenchGame&) {}},
        {"ending", [](BenchGame& bench) { showEnding(bench.game); }},
        {"worst_grid_in_motion", [](BenchGame& bench) { playInMotion(bench, worstGridStage()); }},
    };
    const std::vector<std::filesystem::path> stages = shippedStages();
    // back() needs a stage to be there; without one, only the four scenes above are returned.
    if (!stages.empty()) {
        const std::string name = "stage_" + stages.back().stem().string();
        const std::vector<uint8_t> last = fileBytes(stages.back());
        scenes.push_back(turnedScene(name, last, cameraTurns()[0]));
        scenes.push_back(turnedScene(name + "_turned", last, cameraTurns()[1]));
    }
    return scenes;
}
