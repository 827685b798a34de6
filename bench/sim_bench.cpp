/*
 * Times the tumbix-sim binary as a separate process playing a generated script on one stage.
 */
#include "sim_bench.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "soak/input_alphabet.h"
#include "soak/random_events.h"
#include "soak/script_text.h"
#include "soak/stage_collection.h"
#include "support/temp_folder.h"

namespace {

constexpr int64_t kSimTicks = 1'000'000;

}  // namespace

void benchSimCommand(benchmark::State& state, const std::filesystem::path& stage)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = fileBytes(stage);
    // Written under the soak's own case name, because the first random event opens that file;
    // unlike RandomPlay, this script keeps it.
    folder.write(kCaseStageFile, std::string(bytes.begin(), bytes.end()));
    SoakRandom random(1);
    folder.write("script.txt", simScriptText(randomEvents(random, kSimTicks)));
    const std::string root = folder.path().string();
    const std::string command = std::string(TUMBIX_SIM_BINARY) + " --root " + root + " --script " + root +
                                "/script.txt --ticks " + std::to_string(kSimTicks) + " > /dev/null";
    for (auto _ : state) {
        // std::system waits for the command to exit, so the span covers its start, load and play.
        // Writing the stage and script stays outside the timed loop.
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            // Returning here leaves the counters unset, so a failed run reports no rate.
            state.SkipWithError("tumbix-sim failed");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    // kIsRate divides by the measured time: one iteration of 1,000,000 ticks in 2 seconds shows
    // 500,000 per second.
    state.counters["ticks_per_second"] = benchmark::Counter(
        static_cast<double>(kSimTicks) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ticks"] = static_cast<double>(kSimTicks);
}
