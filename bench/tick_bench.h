#pragma once

#include <filesystem>

#include <benchmark/benchmark.h>

// One tick of random play on a shipped stage.
void benchTickOnStage(benchmark::State& state, const std::filesystem::path& stage);

// One tick on the worst grid, its elevators rising and its blocks falling.
void benchTickOnWorstGrid(benchmark::State& state);
