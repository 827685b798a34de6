/*
 * Pushes a green block one cell along x and checks when it changes cell and whether it then rests
 * or falls. pushTheGreenBlock returns with the first slide move already made, so 22 further ticks
 * complete the 23 of a cell. Falling is handled later in the same tick as sliding, so a block that
 * arrives over a gap drops at once.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "scenario/ball_play.h"
#include "support/column_stage.h"

namespace {

constexpr int kSlideMovesPerCell = 23;
constexpr int kFallMovesPerCell = 18;

// The ball at x 0 walks into the green block at x 1 and pushes it toward
// x 2, then lets go of the key. Returns once the push has set the block
// sliding: that tick's block pass has made its first move.
void pushTheGreenBlock(ColumnStage& s)
{
    comeToRest(s);
    const unsigned char key = pressWalk(s, kMovePlusX);
    while (s.cell(1, 0, 0).slideDir != kSlidePlusX) {
        // Gives up after 5000 ms of game time if the push never happens.
        ASSERT_LT(s.game.platform.clockMs(), 5000u) << "the ball never pushed the block";
        s.tick();
    }
    onKeyUp(s.game, key);
}

TEST(PushedGreenBlock, SlidesTwentyThreeTicksIntoAFreeCellOverABlock)
{
    ColumnStage s({"og.", "###"});
    pushTheGreenBlock(s);
    EXPECT_EQ(s.cell(1, 0, 0).centre.x, 2.0f + kSlideSpeed);
    // With the first move these 21 ticks make 22, one short of the crossing, so the block still
    // belongs to its old cell.
    s.tick(kSlideMovesPerCell - 2);
    EXPECT_EQ(s.cell(1, 0, 0).occupied, 1);
    EXPECT_EQ(s.cell(2, 0, 0).occupied, 0);
    s.tick();
    const Cell& target = s.cell(2, 0, 0);
    EXPECT_EQ(target.pushable, 1);
    EXPECT_EQ(target.centre, (Vec3f{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(target.slideDir, kSlideAtRest);
    EXPECT_EQ(target.fallState, -1);
    EXPECT_EQ(s.cell(1, 0, 0).occupied, 0);
    s.tick(30);
    EXPECT_EQ(target.centre, (Vec3f{4.0f, 0.0f, 0.0f}));
}

TEST(PushedGreenBlock, OverAGapStartsFallingInTheCrossingTickAndLeavesTheGrid)
{
    ColumnStage s({"og.", "##."});
    pushTheGreenBlock(s);
    s.tick(kSlideMovesPerCell - 1);
    const Cell& target = s.cell(2, 0, 0);
    EXPECT_EQ(target.pushable, 1);
    EXPECT_EQ(target.fallState, 1);
    EXPECT_EQ(target.centre.z, kLiftSpeed) << "it already fell in the crossing tick's falling pass";

    // The crossing tick made the first falling move, so 17 more complete the 18 that bring the
    // block into the next layer.
    s.tick(kFallMovesPerCell - 1);
    const Cell& bottom = s.cell(2, 0, 1);
    EXPECT_EQ(bottom.pushable, 1) << "in the bottom layer after its 18th move";
    EXPECT_EQ(bottom.fallState, 1);
    // No move in the bottom layer has been made yet, so all 18 ticks are needed there before the
    // block is removed.
    s.tick(kFallMovesPerCell - 1);
    EXPECT_EQ(bottom.occupied, 1);
    s.tick();
    EXPECT_EQ(bottom.occupied, 0) << "removed on the 18th tick in the bottom layer";
}

TEST(PushedGreenBlock, EndingOverTheGoalCellDoesNotFall)
{
    ColumnStage s({"og.", "##."}, {0, 0, 0}, std::array<int, 3>{2, 0, 1});
    pushTheGreenBlock(s);
    // 22 ticks finish the slide; the other 30 exceed the 18 moves of a one-cell fall, so a drop
    // would show. The goal cell below supports the block.
    s.tick(kSlideMovesPerCell - 1 + 30);
    const Cell& target = s.cell(2, 0, 0);
    EXPECT_EQ(target.pushable, 1);
    EXPECT_EQ(target.fallState, -1);
    EXPECT_EQ(target.centre.z, 0.0f);
}

}  // namespace
