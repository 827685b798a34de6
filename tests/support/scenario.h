#pragma once

#include <vector>

#include "model/game.h"
#include "headless/headless_platform.h"
#include "support/temp_folder.h"

// One game over a temporary game folder with the headless platform, for
// tests that run the real tick.
struct Scenario {
    TempFolder folder;
    HeadlessPlatform platform;
    Game game{platform, folder.path()};

    // Builds a stage from its file bytes straight into the grid and enters
    // the Stage state, as if the flow had loaded it. Fails the test when the
    // bytes are refused.
    void loadStage(const std::vector<int>& bytes, GameState state = GameState::Stage);

    // Runs n ticks as the game does: the clock moves on 10 ms, the tick runs,
    // then one frame's worth of state changes.
    void tick(int n = 1);

    Cell& cell(int32_t ix, int32_t iy, int32_t iz);
};
