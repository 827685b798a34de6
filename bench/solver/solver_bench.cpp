// The solver: states of rest searched per second and the bytes each holds,
// on the campaign's largest stages, on one thread and on four; and the time
// a hint takes to answer on every shipped stage, from its start and from
// the middle of its solution, on four threads as the window asks.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "solve/stage_input.h"
#include "solver/hint_search.h"
#include "solver/stage_player.h"
#include "solver/stage_survey.h"

namespace {

constexpr unsigned kHintBenchThreads = 4;

// Every shipped stage's text, in play order.
std::vector<std::filesystem::path> stageTexts()
{
    std::vector<std::filesystem::path> texts;
    for (const auto& world : std::filesystem::directory_iterator(TUMBIX_STAGE_DIR)) {
        for (const auto& file : std::filesystem::directory_iterator(world.path())) {
            if (file.path().extension() == ".txt") {
                texts.push_back(file.path());
            }
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::string stageName(const std::filesystem::path& text) { return text.stem().string(); }

void benchSurvey(benchmark::State& state, const std::string& bytes, unsigned threads)
{
    SurveyOptions options;
    options.threads = threads;
    StageSurvey survey;
    for (auto _ : state) {
        std::string error;
        survey = surveyStage(bytes, options, error);
        benchmark::DoNotOptimize(survey.reachable);
    }
    state.counters["states"] = static_cast<double>(survey.reachable);
    state.counters["states_per_s"] = benchmark::Counter(
        static_cast<double>(survey.reachable) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_per_state"] =
        static_cast<double>(survey.tableBytes) / static_cast<double>(std::max<size_t>(1, survey.reachable));
}

// A game at rest on the stage after the first `moves` of its solution.
struct HintPosition {
    std::unique_ptr<Grid> grid = std::make_unique<Grid>();
    std::unique_ptr<StagePlayer> player;
};

std::shared_ptr<HintPosition> positionAfter(const std::string& bytes, const std::vector<Move>& moves)
{
    auto position = std::make_shared<HintPosition>();
    readStageGrid(bytes, {}, *position->grid);
    position->player = std::make_unique<StagePlayer>(*position->grid);
    Game& game = position->player->game;
    settle(game, position->player->platform);
    for (const Move move : moves) {
        play(game, position->player->platform, move);
    }
    return position;
}

// As the window asks: the game's state copied, searched on four threads
// within the window's limits, and the answer handed back.
void benchHint(benchmark::State& state, const std::shared_ptr<HintPosition>& position)
{
    Game& game = position->player->game;
    for (auto _ : state) {
        game.hint = Hint{HintStatus::Wanted, game.hint.request + 1};
        std::optional<HintSearch> search = HintSearch::takeWanted(game);
        search->run(kHintBenchThreads, windowHintLimits(nullptr));
        search->deliver(game);
        benchmark::DoNotOptimize(game.hint.status);
    }
    state.counters["shown"] = game.hint.status == HintStatus::Shown ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    for (const std::filesystem::path& text : stageTexts()) {
        const StageInput input = readStageInput(text.string());
        if (input.error) {
            continue;
        }
        const std::string name = stageName(text);
        SurveyOptions firstWay;
        firstWay.stopAtGoal = true;
        std::string error;
        const StageSurvey way = surveyStage(input.bytes, firstWay, error);
        if (!way.solution) {
            continue;
        }
        const std::vector<Move>& solution = *way.solution;
        const std::vector<Move> half(solution.begin(), solution.begin() + static_cast<long>(solution.size() / 2));
        benchmark::RegisterBenchmark(("hint/" + name + "/start").c_str(), benchHint, positionAfter(input.bytes, {}))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("hint/" + name + "/middle").c_str(), benchHint, positionAfter(input.bytes, half))
            ->Unit(benchmark::kMillisecond);
        if (name.starts_with("53-") || name.starts_with("57-")) {
            for (const unsigned threads : {1u, 4u}) {
                benchmark::RegisterBenchmark(("survey/" + name + "/threads:" + std::to_string(threads)).c_str(),
                                             benchSurvey, input.bytes, threads)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime()
                    ->UseRealTime();
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
