/*
 * Measures loading one stage out of a large collection. It writes 100 folders of 1000 copies each,
 * starts a game over them and loads the stage numbered 50,000, the middle of the list, again and
 * again. The copies are identical, so only the search depends on which one is chosen.
 */
#include "stage_load_bench.h"

#include <cstdio>

#include "bench_world.h"
#include "soak/stage_collection.h"
#include "support/temp_folder.h"
#include "world/game_flow.h"

namespace {

constexpr int kFolders = 100;
constexpr int kStagesPerFolder = 1000;
constexpr int kLoadedStage = kFolders * kStagesPerFolder / 2;

std::string numbered(const char* format, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

}  // namespace

void benchStageLoad(benchmark::State& state, const std::filesystem::path& stage)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = fileBytes(stage);
    const std::string text(bytes.begin(), bytes.end());
    for (int f = 0; f < kFolders; ++f) {
        for (int s = 0; s < kStagesPerFolder; ++s) {
            // Zero padding keeps name order equal to number order, as s0999.dat is the last in its
            // folder.
            folder.write("STAGE/" + numbered("w%02d", f) + "/" + numbered("s%04d.dat", s), text);
        }
    }
    folder.ageFolders("STAGE");
    BenchGame bench(folder.path());
    for (auto _ : state) {
        bench.game.currentStage = kLoadedStage;
        loadCurrentStage(bench.game);
    }
    // A failed load could pass for a fast one, so the outcome is checked after the loop.
    if (bench.game.state != GameState::Stage || bench.game.stageList.size() != kFolders * kStagesPerFolder) {
        state.SkipWithError("the stage did not load from the 100000 files");
    }
}
