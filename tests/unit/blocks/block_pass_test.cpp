/*
 * Runs whole block passes over a sinking elevator and checks when it changes cells and how often
 * it is stepped.
 */
#include <vector>

#include <gtest/gtest.h>

#include "support/column_stage.h"

namespace {

TEST(BlockPass, ASinkingElevatorIsSteppedAgainFromTheCellItCrossesInto)
{
    ColumnStage s({"b", ".", ".", "."});
    const auto crossings = s.elevatorCrossings(70, [&] { blockPass(s.game, GroundContact{}); });
    // The pass visits the cell below later, so a crossing pass steps twice: crossings come 17
    // passes apart after the first, and 54 moves fit in 52 passes.
    EXPECT_EQ(crossings, (std::vector<Crossing>{{18, 1, 2}, {35, 2, 2}, {52, 3, 1}}));
    EXPECT_EQ(s.elevatorSounds(), 3 * 18);
    EXPECT_EQ(s.elevator().centre.z, 6.0f);
}

}  // namespace
