#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless/headless_tick.h"
#include "app/play_history.h"
#include "solver/stage_player.h"

// A player's game, with its undo history, at rest on the start of a stage
// given as its file's bytes.
struct InPlay {
    std::unique_ptr<Grid> grid = std::make_unique<Grid>();
    std::unique_ptr<StagePlayer> player;

    explicit InPlay(const std::vector<int>& stage)
    {
        EXPECT_TRUE(readStageGrid(std::string(stage.begin(), stage.end()), {}, *grid));
        player = std::make_unique<StagePlayer>(*grid);
        player->game.history = ValuePtr<PlayHistory>::make();
        tick(100);
    }

    void tick(int n)
    {
        for (int t = 0; t < n; ++t) {
            playHeadlessTick(player->game, player->platform);
        }
    }

    Game& game() { return player->game; }
};
