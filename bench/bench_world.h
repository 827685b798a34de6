#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "script/sim_script.h"

// The build's game folder, with the shipped stages under STAGE.
std::filesystem::path benchGameFolder();

// Every shipped stage file, in play order.
std::vector<std::filesystem::path> shippedStages();

// A started game over a folder, on the headless platform, drawn as the
// window's is.
struct BenchGame {
    explicit BenchGame(const std::filesystem::path& root);

    HeadlessPlatform platform;
    Game game;
};

// Builds the stage straight into the grid and plays it as an opened stage,
// so that the goal, a fall and a restart rebuild it without any file.
void playAsOpened(Game& game, const std::vector<uint8_t>& stage);

// Random play as the soak gives it, without its opening of the case's file
// and without its sound menu choices, each of which saves the settings to
// the disk (a player's rare choice, which the soak makes every few seconds):
// each call runs one tick as the window does (that tick's events, the
// clock, the tick, one frame's state), starting over after the last event.
class RandomPlay {
public:
    explicit RandomPlay(int64_t ticks);
    void tick(BenchGame& bench);

private:
    std::vector<SimEvent> events_;
    int64_t length_;
    int64_t tick_ = 0;
    size_t next_ = 0;
};
