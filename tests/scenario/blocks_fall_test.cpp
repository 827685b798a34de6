/*
 * Breaks a red block under other cells and follows what falls into the space. The break and the
 * first falling move happen in the same tick, so the tick counts here are one less than the number
 * of moves. A landed cell keeps its kind, has fallState -1 and sits exactly on its layer's centre,
 * at z twice the layer number.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "scenario/ball_play.h"
#include "support/column_stage.h"

namespace {

constexpr int kFallMovesPerCell = 18;

// The ball at x 0 in layer `layer` walks into the red block beside it and
// breaks it with two strikes. Returns after the tick of the break, whose
// falling pass has already moved what rested on the block.
void breakTheRedBlock(ColumnStage& s, int32_t layer)
{
    comeToRest(s);
    pressWalk(s, kMovePlusX);
    // The clock check stops the loop when no break comes; 5000 ms is 500 ticks, the 50 spent
    // coming to rest included.
    while (s.cell(1, 0, layer).occupied == 1) {
        ASSERT_LT(s.game.platform.clockMs(), 5000u) << "the ball never broke the block";
        s.tick();
    }
}

TEST(FallingInPlay, ARedBlockWithOneHitLeftFallsTwoCellsAndLandsWithItsCount)
{
    ColumnStage s({".r", "or", "#.", "##"}, {0, 0, 1});
    // A fresh red block takes two strikes, so a count of 1 after landing shows that the value
    // travelled with the block.
    s.cell(1, 0, 0).hitsLeft = 1;
    breakTheRedBlock(s, 1);
    // The breaking tick made move 1 and these 34 make 35; the 36th, two cells of 18, lands the
    // block.
    s.tick(2 * kFallMovesPerCell - 2);
    EXPECT_EQ(s.cell(1, 0, 1).fallState, 1) << "still falling after 35 moves";
    s.tick();
    const Cell& landed = s.cell(1, 0, 2);
    EXPECT_EQ(landed.hitsLeft, 1);
    EXPECT_EQ(landed.fallState, -1);
    EXPECT_EQ(landed.centre.z, 4.0f);
    EXPECT_EQ(s.cell(1, 0, 0).occupied + s.cell(1, 0, 1).occupied, 0);
}

TEST(FallingInPlay, AFallingGoalCellTakesTheMarkerDownAndLandsPointOneAboveIt)
{
    ColumnStage s({"..", "or", "#.", "##"}, {0, 0, 1}, std::array<int, 3>{1, 0, 0});
    breakTheRedBlock(s, 1);
    EXPECT_EQ(s.game.goalMarker.position, (Vec3f{2.0f, 0.0f, kLiftSpeed}));
    s.tick(2 * kFallMovesPerCell - 1);
    const Cell& landed = s.cell(1, 0, 2);
    EXPECT_EQ(landed.ghost, 1);
    EXPECT_EQ(landed.fallState, -1);
    EXPECT_EQ(landed.centre.z, 4.0f);
    EXPECT_NEAR(s.game.goalMarker.position.z, 4.1f, 1e-5f);
    EXPECT_EQ(s.game.goalMarker.position.x, 2.0f);
    EXPECT_EQ(s.game.goalMarker.position.y, 0.0f);
    // The falling goal passes beside the ball without starting the goal sequence.
    EXPECT_EQ(s.game.goalTimer, 0);
}

TEST(FallingInPlay, AStackOnABrokenRedBlockFallsDownAsAWhole)
{
    ColumnStage s({".g", ".g", "or", "#.", "##"}, {0, 0, 2});
    breakTheRedBlock(s, 2);
    // After 18 moves both blocks are one layer down; the upper one has a block right below it, but
    // that block is itself falling and gives no support.
    s.tick(kFallMovesPerCell - 1);
    EXPECT_EQ(s.cell(1, 0, 1).fallState, 1) << "the upper block does not stop on the one still falling";
    EXPECT_EQ(s.cell(1, 0, 2).fallState, 1);
    s.tick(kFallMovesPerCell);
    for (int32_t iz : {2, 3}) {
        const Cell& landed = s.cell(1, 0, iz);
        EXPECT_EQ(landed.pushable, 1) << "layer " << iz;
        EXPECT_EQ(landed.fallState, -1) << "layer " << iz;
        EXPECT_EQ(landed.centre.z, static_cast<float>(2 * iz)) << "layer " << iz;
    }
    EXPECT_EQ(s.cell(1, 0, 0).occupied + s.cell(1, 0, 1).occupied, 0);
}

}  // namespace
