/*
 * Loads a stage from bytes into the test's game, plays headless ticks on it and looks up cells by
 * their grid position.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>

#include "headless/headless_tick.h"
#include "world/stage_bytes.h"
#include "world/stage_file.h"

void Scenario::loadStage(const std::vector<int>& bytes, GameState state)
{
    auto in = stageStreamOf(StageBytes(bytes.begin(), bytes.end()));
    // Leaves only loadStage on failure; the calling test goes on.
    ASSERT_TRUE(loadStageValues(game.grid, in, true));
    rebuildStage(game.grid, game.ball, game.goalMarker);
    game.goalTimer = 0;
    game.state = state;
}

void Scenario::tick(int n)
{
    for (int i = 0; i < n; ++i) {
        playHeadlessTick(game, platform);
    }
}

Cell& Scenario::cell(int32_t ix, int32_t iy, int32_t iz)
{
    return game.grid.cells[static_cast<size_t>(cellIndex(game.grid.dims, ix, iy, iz))];
}
