/*
 * Steps an elevator block in a small column of cells and checks where it rests, sinks, rises,
 * carries a load or is held. Columns are written as strings from the top layer down, and heights
 * grow downward: layer iz rests at z = 2 * iz. ColumnStage steps the elevator either alone or with
 * the ball riding it, and tests read the records of the layers directly. A record moves to the
 * next layer only when the block has covered a whole cell; until then centre.z runs ahead of it.
 * liftDir is 1 when sinking and -1 when rising, and liftMark marks the cell being approached.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "support/case_name.h"
#include "support/column_stage.h"
#include "support/loaded_stage.h"

namespace {

// The steps it takes to cross one cell; the record changes layer on the last of them.
constexpr int kMovesPerCell = 18;

// The height is compared exactly, since the elevator is set to its layer's height on arrival and
// keeps no rounding error from the steps. A failed assertion leaves this helper but not the
// calling test.
void expectElevatorAtRestIn(ColumnStage& s, int32_t iz)
{
    ASSERT_EQ(s.elevatorLayer(), iz);
    EXPECT_EQ(s.elevator().centre.z, static_cast<float>(2 * iz));
    EXPECT_EQ(s.elevator().liftDir, 0);
}

struct RestCase {
    const char* name;
    std::vector<std::string> layers;
    int32_t layer;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class ElevatorAtRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ElevatorAtRest, StaysSilentAndMarksNothing)
{
    ColumnStage s(GetParam().layers);
    // Forty steps are more than two cells' worth of moves, so even a slow drift would show.
    for (int i = 0; i < 40; ++i) {
        s.stepElevator();
    }
    expectElevatorAtRestIn(s, GetParam().layer);
    EXPECT_EQ(s.elevatorSounds(), 0);
    for (int32_t iz = 0; iz < s.game.grid.dims.dimZ; ++iz) {
        EXPECT_EQ(s.at(iz).liftMark, 0) << "layer " << iz;
    }
}

// A plain block, the grid's floor, another elevator or a loose block each hold the elevator up.
// With two elevators stacked, the upper one is the one looked at.
INSTANTIATE_TEST_SUITE_P(Cases, ElevatorAtRest,
                         ::testing::Values(RestCase{"OnAPlainBlock", {".", "b", "#"}, 1},
                                           RestCase{"InTheBottomLayer", {".", ".", "b"}, 2},
                                           RestCase{"OnAnotherElevator", {"b", "b"}, 0},
                                           RestCase{"OnALooseBlock", {"b", "g"}, 0}),
                         caseName);

TEST(ElevatorSinking, MovesDownOneSpeedPerStepAndMarksTheCellItEnters)
{
    ColumnStage s({"b", ".", ".", "#"});
    s.stepElevator();
    EXPECT_EQ(s.at(0).centre.z, kLiftSpeed);
    EXPECT_EQ(s.at(0).liftDir, 1);
    // The cell being entered from above is marked -1, the opposite of the 1 used when rising. Each
    // move also makes one sound.
    EXPECT_EQ(s.at(1).liftMark, -1);
    EXPECT_EQ(s.elevatorSounds(), 1);
}

TEST(ElevatorSinking, CrossesIntoTheCellBelowOnTheEighteenthMove)
{
    ColumnStage s({"b", ".", ".", "#"});
    // Counts from 1, so it makes 17 moves and leaves the crossing to the step after the loop.
    for (int i = 1; i < kMovesPerCell; ++i) {
        s.stepElevator();
    }
    EXPECT_EQ(s.elevatorLayer(), 0);
    EXPECT_LT(s.at(0).centre.z, 2.0f);
    s.stepElevator();
    expectElevatorAtRestIn(s, 1);
    // The record left behind is emptied and its height put back to its own layer, so a block
    // placed there later does not start with an offset.
    EXPECT_EQ(s.at(0).occupied, 0);
    EXPECT_EQ(s.at(0).centre.z, 0.0f);
    EXPECT_EQ(s.at(1).liftMark, 0);
}

struct FarCellCase {
    const char* name;
    std::vector<std::string> layers;
    int32_t expectedMark;  // of layer 2 after the first crossing
};

void PrintTo(const FarCellCase& c, std::ostream* os) { *os << c.name; }

class ElevatorCrossingDown : public ::testing::TestWithParam<FarCellCase> {};

TEST_P(ElevatorCrossingDown, MarksTheCellTwoBelowUnlessItHoldsAFixedBlock)
{
    ColumnStage s(GetParam().layers);
    for (int i = 0; i < kMovesPerCell; ++i) {
        s.stepElevator();
    }
    ASSERT_EQ(s.elevatorLayer(), 1);
    EXPECT_EQ(s.at(2).liftMark, GetParam().expectedMark);
}

// Just after crossing into layer 1 the elevator already marks layer 2 if it can go on. A plain
// block or another elevator there leaves the mark at 0, whereas a loose block does not prevent it.
INSTANTIATE_TEST_SUITE_P(Cases, ElevatorCrossingDown,
                         ::testing::Values(FarCellCase{"Empty", {"b", ".", ".", "#"}, -1},
                                           FarCellCase{"PlainBlock", {"b", ".", "#"}, 0},
                                           FarCellCase{"ElevatorBlock", {"b", ".", "b"}, 0},
                                           FarCellCase{"LooseBlock", {"b", ".", "g"}, -1}),
                         caseName);

TEST(ElevatorCrossingDown, IntoTheBottomLayerWritesNothingPastTheGrid)
{
    ColumnStage s({"b", "."});
    // The first index after the grid's own cells, where a mark for the layer below the bottom one
    // would land.
    const auto pastTheGrid = static_cast<size_t>(cellCount(s.game.grid.dims));
    // The first 18 steps reach the bottom and the rest are spent lying there, so neither the
    // arrival nor the resting may write past the grid.
    for (int i = 0; i < 3 * kMovesPerCell; ++i) {
        s.stepElevator();
    }
    expectElevatorAtRestIn(s, 1);
    EXPECT_EQ(s.game.grid.cells[pastTheGrid].liftMark, 0);
}

struct RideCase {
    const char* name;
    std::vector<std::string> layers;
    int32_t topLayer;
};

void PrintTo(const RideCase& c, std::ostream* os) { *os << c.name; }

class ElevatorRidden : public ::testing::TestWithParam<RideCase> {};

TEST_P(ElevatorRidden, RisesUntilOneFreeCellIsLeftUnderTheBlockAbove)
{
    ColumnStage s(GetParam().layers);
    const int32_t start = s.elevatorLayer();
    // Enough for four cells, more than any case needs, so the elevator also has time to overshoot
    // its top.
    for (int i = 0; i < 4 * kMovesPerCell; ++i) {
        s.rideElevator();
    }
    expectElevatorAtRestIn(s, GetParam().topLayer);
    // One sound for each move and none once at the top: from layer 3 to layer 1 that is 2 * 18 =
    // 36.
    EXPECT_EQ(s.elevatorSounds(), (start - GetParam().topLayer) * kMovesPerCell);
}

// The ball needs the free cell above the elevator. In an open column that is layer 0, so the top
// is layer 1; under a block in layer 0 it is layer 1, so the top is layer 2. A block in the next
// column does not count.
INSTANTIATE_TEST_SUITE_P(Cases, ElevatorRidden,
                         ::testing::Values(RideCase{"ToTheSecondLayerOfAnOpenColumn", {".", ".", ".", "b", "#"}, 1},
                                           RideCase{"ToTwoBelowABlock", {"#", ".", ".", "b", "#"}, 2},
                                           RideCase{"NotAtAllUnderABlockTwoAbove", {"#", ".", "b", "#"}, 2},
                                           RideCase{"PastABlockBesideTheColumn", {"..", "..", ".#", "..", "b."}, 1}),
                         caseName);

TEST(ElevatorRidden, MarksTheBallsCellWhileRisingAndCrossesOnTheEighteenthMove)
{
    ColumnStage s({".", ".", ".", "b", "#"});
    s.rideElevator();
    EXPECT_EQ(s.at(3).centre.z, 6.0f - kLiftSpeed);
    EXPECT_EQ(s.at(3).liftDir, -1);
    EXPECT_EQ(s.at(2).liftMark, 1);
    // Together with the first move this makes 17, one short of the crossing.
    for (int i = 1; i < kMovesPerCell - 1; ++i) {
        s.rideElevator();
    }
    EXPECT_EQ(s.elevatorLayer(), 3);
    s.rideElevator();
    expectElevatorAtRestIn(s, 2);
    // The mark belonged to the cell the elevator was rising into and is cleared as it arrives
    // there.
    EXPECT_EQ(s.at(2).liftMark, 0);
    EXPECT_EQ(s.at(3).occupied, 0);
}

TEST(ElevatorRidden, LeftHalfwayItFinishesTheCellThenSinks)
{
    ColumnStage s({".", ".", ".", "b", "#"});
    // Nine moves with the ball and eight without make 17, so the direction is kept although nobody
    // rides any more. The ninth step alone completes the cell, and only the step after it turns
    // the elevator round.
    for (int i = 0; i < 9; ++i) {
        s.rideElevator();
    }
    for (int i = 0; i < 8; ++i) {
        s.stepElevator();
    }
    EXPECT_EQ(s.elevatorLayer(), 3);
    s.stepElevator();
    expectElevatorAtRestIn(s, 2);
    s.stepElevator();
    EXPECT_EQ(s.at(2).centre.z, 4.0f + kLiftSpeed);
    EXPECT_EQ(s.at(2).liftDir, 1);
}

TEST(ElevatorRidden, SinkingWhenTheBallStepsOnItFinishesTheCellThenRises)
{
    ColumnStage s({".", "b", ".", "#"});
    for (int i = 0; i < 5; ++i) {
        s.stepElevator();
    }
    // Five moves down are made already, and the other 13 go on downward in spite of the rider. The
    // elevator turns only at a cell's rest height.
    for (int i = 5; i < kMovesPerCell; ++i) {
        s.rideElevator();
    }
    expectElevatorAtRestIn(s, 2);
    s.rideElevator();
    EXPECT_EQ(s.at(2).centre.z, 4.0f - kLiftSpeed);
}

struct RiderCase {
    const char* name;
    Vec3f ballPosition;
    bool rides;
};

void PrintTo(const RiderCase& c, std::ostream* os) { *os << c.name; }

class ElevatorRiderTest : public ::testing::TestWithParam<RiderCase> {};

TEST_P(ElevatorRiderTest, CountsOnlyABallInsideTheGridOverTheElevatorsColumn)
{
    ColumnStage s({"..", "..", "b.", "##"});
    s.game.ball.position = GetParam().ballPosition;
    s.stepElevator(1, s.indexOf(2));
    // The elevator stands on a plain block and would stay at 4.0 by itself, so any change of
    // height means the ball was counted as its rider.
    EXPECT_EQ(s.at(2).centre.z != 4.0f, GetParam().rides);
}

// Columns are two units apart, so x = 0.9 is still over the column at 0 while 2.0 is the centre of
// the next one. At -3.0 the ball is outside the grid and must not be taken for one over the first
// column.
INSTANTIATE_TEST_SUITE_P(Cases, ElevatorRiderTest,
                         ::testing::Values(RiderCase{"OnTop", {0.0f, 0.0f, 2.5f}, true},
                                           RiderCase{"OffCentreInTheSameCell", {0.9f, 0.0f, 2.5f}, true},
                                           RiderCase{"PastTheGridsLowFace", {-3.0f, 0.0f, 2.5f}, false},
                                           RiderCase{"OverTheNeighbouringColumn", {2.0f, 0.0f, 2.5f}, false}),
                         caseName);

class ElevatorCarryingALoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ElevatorCarryingALoad, LiftsItAndMovesItUpOneRecordAtEachCrossing)
{
    LoadedStage s(GetParam(), {".", ".", "L", "b", "#"}, {0, 1, 0});
    // No ball is involved: the load alone makes the elevator rise.
    s.stepElevator();
    EXPECT_EQ(s.at(2).centre.z, 4.0f - kLiftSpeed);
    // The mark goes to the cell above the load, not to the load's own, since that is the cell
    // about to be entered.
    EXPECT_EQ(s.at(1).liftMark, 1);
    for (int i = 1; i < kMovesPerCell; ++i) {
        s.stepElevator();
    }
    expectElevatorAtRestIn(s, 2);
    EXPECT_EQ(s.at(0).liftMark, 1);
    s.expectLoadIn(1);

    // One crossing of 18 moves brings the load to the top layer. The remaining steps must be
    // silent, which gives 36 sounds in all.
    for (int i = 0; i < 3 * kMovesPerCell; ++i) {
        s.stepElevator();
    }
    expectElevatorAtRestIn(s, 1);
    s.expectLoadIn(0);
    EXPECT_EQ(s.elevatorSounds(), 2 * kMovesPerCell);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevatorCarryingALoad, ::testing::ValuesIn(kLoadCases), caseName);

struct HeldCase {
    const char* name;
    std::vector<std::string> layers;
    bool ballOnLoad;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class ElevatorHeld : public ::testing::TestWithParam<HeldCase> {};

TEST_P(ElevatorHeld, DoesNotMove)
{
    ColumnStage s(GetParam().layers);
    const int32_t layer = s.elevatorLayer();
    for (int i = 0; i < 40; ++i) {
        // With the ball on the load, the cell passed is the load's, one layer above the elevator.
        GetParam().ballOnLoad ? s.stepElevator(1, s.indexOf(layer - 1)) : s.stepElevator();
    }
    expectElevatorAtRestIn(s, layer);
    EXPECT_EQ(s.elevatorSounds(), 0);
}

// The elevator lifts a single load with a free cell above it. It stays put if the load is in the
// top layer or under a block, if two loose blocks are stacked, or if the ball stands on the load.
INSTANTIATE_TEST_SUITE_P(Cases, ElevatorHeld,
                         ::testing::Values(HeldCase{"BallOnTheLoad", {".", ".", "g", "b", "#"}, true},
                                           HeldCase{"BallOnALoadInTheTopLayer", {"g", "b", "#"}, true},
                                           HeldCase{"TwoLooseBlocksStacked", {".", ".", "g", "r", "b", "#"}, false},
                                           HeldCase{"TwoStackedUnderABlock", {"#", "g", "g", "b", "#"}, false},
                                           HeldCase{"LoadUnderABlock", {"#", "g", "b", "#"}, false},
                                           HeldCase{"LoadInTheTopLayer", {"g", "b", "#"}, false}),
                         caseName);

TEST(ElevatorHeld, TheBallOnTheLoadMarksTheBallsCell)
{
    ColumnStage s({".", ".", "g", "b", "#"});
    s.stepElevator(1, s.indexOf(2));
    // The cell is marked even though the elevator does not move.
    EXPECT_EQ(s.at(1).liftMark, 1);
}

TEST(ElevatorHeld, TwoStackedOffTheGridHeightMarkTheCellAboveThem)
{
    ColumnStage s({".", ".", "g", "g", "b", "#"});
    // Puts the elevator half a unit above its rest height of 8.0, as if it had been stopped on the
    // way. It has to stay there and not snap back, and the mark goes to layer 1, above both
    // blocks.
    s.at(4).centre.z = 7.5f;
    s.stepElevator();
    EXPECT_EQ(s.at(4).centre.z, 7.5f);
    EXPECT_EQ(s.at(1).liftMark, 1);
}

TEST(ElevatorSinking, ALoadArrivingOnTheWayDownStaysBehind)
{
    ColumnStage s({".", ".", "b", ".", "#"});
    for (int i = 0; i < 5; ++i) {
        s.stepElevator();
    }
    // Placed in the cell above while the elevator is already sinking; the remaining 13 moves still
    // take the elevator down without it.
    makeGreenBlock(s.game.grid, 0, 0, 1);
    for (int i = 5; i < kMovesPerCell; ++i) {
        s.stepElevator();
    }
    expectElevatorAtRestIn(s, 3);
    EXPECT_EQ(s.at(1).pushable, 1);
    EXPECT_EQ(s.at(1).centre.z, 2.0f);
    s.stepElevator();
    expectElevatorAtRestIn(s, 3);
}

// A block carried up into the cell below a sinking elevator stops it part
// of the way down, while it already reaches into the elevator's own cell.
TEST(ElevatorSinking, StoppedPartWayByABlockArrivingBelowItStandsOnThatBlock)
{
    ColumnStage s({".", ".", "b", ".", "#"});
    s.stepElevator();
    s.stepElevator();
    // The block lands in the cell the elevator has moved two steps into. The next step puts the
    // elevator back to its own layer's height of 4.0, without a sound.
    makeGreenBlock(s.game.grid, 0, 0, 3);
    s.stepElevator();
    ASSERT_EQ(s.elevatorLayer(), 2);
    EXPECT_EQ(s.elevator().centre.z, 4.0f);
    EXPECT_EQ(s.elevatorSounds(), 2);
}

// What it lifts next sits on it all the way up, and no further than a cell
// from its own record.
TEST(ElevatorSinking, StoppedPartWayItLiftsALoadThatSitsOnIt)
{
    ColumnStage s({".", ".", "b", ".", "#"});
    s.stepElevator();
    s.stepElevator();
    makeGreenBlock(s.game.grid, 0, 0, 3);
    makeGreenBlock(s.game.grid, 0, 0, 1);
    // Checks after each step short of the crossing. On the crossing itself the records move up a
    // layer, so at(1) would then be the elevator and no longer the load.
    for (s.stepElevator(); s.elevatorLayer() == 2; s.stepElevator()) {
        EXPECT_NEAR(s.at(1).centre.z, s.elevator().centre.z - 2.0f, 1e-5f);
    }
    expectElevatorAtRestIn(s, 1);
    EXPECT_EQ(s.at(0).pushable, 1);
    EXPECT_EQ(s.at(0).centre.z, 0.0f);
}

// The ball rides the elevator part of the way up and steps off as a block
// starts to fall from two layers above: the elevator is then at its top and
// sinks back, away from the falling block, as fast as it falls.
TEST(ElevatorSinking, StoppedPartWayUpItLeavesABlockFallingIntoTheCellAboveToLand)
{
    ColumnStage s({".", ".", ".", "b", ".", ".", "#"});
    for (int i = 0; i < 5; ++i) {
        s.rideElevator();
    }
    // The mark shows that the elevator was on its way into layer 2, the very cell the block is
    // about to fall into.
    ASSERT_EQ(s.at(2).liftMark, 1);
    makeGreenBlock(s.game.grid, 0, 0, 1);
    s.at(1).fallState = 1;
    for (int tick = 0; tick < 60; ++tick) {
        // The elevator moves before the falling blocks in each tick, so the fall is tested against
        // its new height.
        s.stepElevator();
        fallingPass(s.game);
        for (int32_t iz = 0; iz < s.game.grid.dims.dimZ; ++iz) {
            // No block may be more than one cell away from the layer that holds its record.
            // Asserting inside the loop stops at the first tick that breaks this.
            ASSERT_LE(std::fabs(s.at(iz).centre.z - static_cast<float>(2 * iz)), 2.0f)
                << "layer " << iz << " after tick " << tick;
        }
    }
    expectElevatorAtRestIn(s, 5);
    EXPECT_EQ(s.at(2).pushable, 1);
    EXPECT_EQ(s.at(2).centre.z, 4.0f);
    EXPECT_EQ(s.at(2).fallState, -1) << "it came to rest on the elevator, which sank away";
}

struct CatchCase {
    const char* name;
    std::vector<std::string> layers;  // falling blocks in layers 1 and 2 above a load in 4
    float fallingHeight;              // of the lowest falling block, in layer 2
    int32_t stackTop;                 // the highest layer the stack fills once caught; 0 if not caught
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class ElevatorCatch : public ::testing::TestWithParam<CatchCase> {};

// Sets every loose block above the load falling, the lowest one at the
// given height, and lifts the load one step.
TEST_P(ElevatorCatch, StacksAFallingColumnOnTheLoadOnceWithinTwoAboveIt)
{
    ColumnStage s(GetParam().layers);
    for (int32_t iz = 0; iz < 3; ++iz) {
        if (s.at(iz).occupied == 1) {
            s.at(iz).fallState = 1;
            // Spaces the falling blocks one cell apart upward from the lowest: at 5.9 in layer 2,
            // the one in layer 1 is at 3.9.
            s.at(iz).centre.z = GetParam().fallingHeight - static_cast<float>(2 * (2 - iz));
        }
    }
    s.stepElevator();
    const float loadHeight = 8.0f - kLiftSpeed;
    ASSERT_EQ(s.at(4).centre.z, loadHeight);
    const int32_t stackTop = GetParam().stackTop;
    // Out of reach, the falling block is left alone: the elevator goes on rising and the cell
    // between it and the load stays empty.
    if (stackTop == 0) {
        EXPECT_EQ(s.at(5).liftDir, -1);
        EXPECT_EQ(s.at(3).occupied, 0);
        return;
    }
    EXPECT_EQ(s.at(5).liftDir, 0);
    // Every caught block moves one record down and sits exactly two units above the one beneath,
    // at the height the load had just reached and not at its layer's rest height.
    for (int32_t iz = 3; iz >= stackTop; --iz) {
        EXPECT_EQ(s.at(iz).occupied, 1) << "layer " << iz;
        EXPECT_EQ(s.at(iz).fallState, -1) << "layer " << iz;
        EXPECT_EQ(s.at(iz).centre.z, loadHeight - static_cast<float>(2 * (4 - iz))) << "layer " << iz;
    }
    EXPECT_EQ(s.at(3).liftMark, 0);
    EXPECT_EQ(s.at(stackTop - 1).occupied, 0);
    // The mark moves from the cell above the load to the cell above the whole stack.
    EXPECT_EQ(s.at(stackTop - 1).liftMark, 1);

    s.stepElevator();
    EXPECT_EQ(s.at(5).centre.z, 10.0f - kLiftSpeed) << "the caught stack holds the elevator";
}

// After one step the load is at 8 - kLiftSpeed, so a block is caught from 6 - kLiftSpeed downward.
// At 5.9 it is just far enough down, at 5.8 just too high. One caught block fills layer 3, two
// fill layers 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElevatorCatch,
    ::testing::Values(CatchCase{"OneBlockJustWithinReach", {".", ".", "g", ".", "g", "b", "#"}, 5.9f, 3},
                      CatchCase{"TwoBlocks", {".", "r", "g", ".", "g", "b", "#"}, 5.9f, 2},
                      CatchCase{"OneBlockStillTooHigh", {".", ".", "g", ".", "g", "b", "#"}, 5.8f, 0}),
    caseName);

}  // namespace
