#pragma once

#include <filesystem>

#include <benchmark/benchmark.h>

// The whole tumbix-sim command over a long run of random play on the stage,
// timed from start to exit; reports the ticks per second.
void benchSimCommand(benchmark::State& state, const std::filesystem::path& stage);
