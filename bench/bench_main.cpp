// The benchmarks over the build's shipped stages: each stage's tick, then
// the worst grid, a stage load and the headless runner on the largest
// shipped stage, the most typical of a stage still in play.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "sim_bench.h"
#include "stage_load_bench.h"
#include "tick_bench.h"

namespace {

std::filesystem::path largestStage(const std::vector<std::filesystem::path>& stages)
{
    return *std::max_element(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        return std::filesystem::file_size(a) < std::filesystem::file_size(b);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::filesystem::path> stages = shippedStages();
    for (const std::filesystem::path& stage : stages) {
        benchmark::RegisterBenchmark(("tick/" + stage.stem().string()).c_str(), benchTickOnStage, stage);
    }
    benchmark::RegisterBenchmark("tick/worst_grid_40x40x40", benchTickOnWorstGrid);
    if (!stages.empty()) {
        const std::filesystem::path typical = largestStage(stages);
        benchmark::RegisterBenchmark(("stage_load_of_100000/" + typical.stem().string()).c_str(), benchStageLoad,
                                     typical)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("sim_command/" + typical.stem().string()).c_str(), benchSimCommand, typical)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
