#pragma once

#include <filesystem>

#include <benchmark/benchmark.h>

// loadCurrentStage among 1000 copies of the stage in ten folders under
// STAGE: the search, the read and the rebuild of stage 500.
void benchStageLoad(benchmark::State& state, const std::filesystem::path& stage);
