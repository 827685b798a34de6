/*
 * Supplies the benchmarks with the .dat stages to run on, a started game and a random play to
 * drive it. Stage bytes go straight into the grid through playAsOpened, and RandomPlay then feeds
 * its stored events to the game tick by tick. RandomPlay keeps its place between calls, so
 * successive ticks must go to the same game to follow one play.
 */
#include "bench_world.h"

#include <sstream>
#include <string>

#include "app/game_loop.h"
#include "soak/random_events.h"
#include "headless/headless_tick.h"
#include "script/script_delivery.h"
#include "sim/sim_runner.h"
#include "soak/stage_collection.h"
#include "world/stage_file.h"

std::filesystem::path benchGameFolder() { return TUMBIX_GAME_DIR; }

std::vector<std::filesystem::path> shippedStages()
{
    std::vector<std::filesystem::path> stages;
    for (const std::filesystem::path& file : shippedStageFiles(benchGameFolder())) {
        if (file.extension() == ".dat") {
            stages.push_back(file);
        }
    }
    return stages;
}

BenchGame::BenchGame(const std::filesystem::path& root) : game(platform, root)
{
    // The tick and the frame are measured as the window plays them.
    game.drawn = true;
    initGame(game);
}

void playAsOpened(Game& game, const std::vector<uint8_t>& stage)
{
    std::istringstream in(std::string(stage.begin(), stage.end()));
    if (loadStageValues(game.grid, in, true)) {
        rebuildStage(game.grid, game.ball, game.goalMarker);
    }
    game.openedFileMode = true;
    game.state = GameState::OpenedStage;
}

RandomPlay::RandomPlay(int64_t ticks) : length_(ticks)
{
    SoakRandom random(1);
    events_ = randomEvents(random, ticks);
    // Needs randomEvents to have given at least one event, since erasing begin() of an empty
    // vector is undefined.
    events_.erase(events_.begin());  // the case's own File/Open
    std::erase_if(events_, [](const SimEvent& event) { return event.kind == SimEventKind::SoundMenu; });
}

void RandomPlay::tick(BenchGame& bench)
{
    // Ticks count from 1: with a length of 100, the 101st call is tick 1 again, from the first
    // event. Only the script starts over; the game goes on from where it is.
    if (++tick_ > length_) {
        tick_ = 1;
        next_ = 0;
    }
    // Relies on events in tick order: one whose tick had already passed would hold back those
    // after it until the script starts over.
    for (; next_ < events_.size() && events_[next_].tick == tick_; ++next_) {
        deliverSimEvent(bench.game, bench.platform.dialogAnswers, events_[next_]);
    }
    playHeadlessTick(bench.game, bench.platform);
    // The platform lives through the whole run, so these lists would grow with every tick if they
    // were kept.
    bench.platform.playedSounds.clear();
    bench.platform.messages.clear();
}
