#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blocks/block_speed.h"
#include "scenario/ball_play.h"
#include "support/case_name.h"
#include "support/column_stage.h"
#include "support/loaded_stage.h"

namespace {

// The elevators below stand in column x 0; unless it rides, the ball rests
// on a floor block in column x 1 out of their way.

std::vector<Crossing> crossingsThroughTheTick(ColumnStage& s, int ticks)
{
    return s.elevatorCrossings(ticks, [&] { s.tick(); });
}

TEST(ElevatorInPlay, AtRestOnABlockStaysSilent)
{
    ColumnStage s({"..", "b.", "##"}, {1, 0, 0});
    s.tick(100);
    EXPECT_EQ(s.elevatorLayer(), 1);
    EXPECT_EQ(s.elevator().centre.z, 2.0f);
    EXPECT_EQ(s.elevatorSounds(), 0);
}

TEST(ElevatorInPlay, WithNothingBelowSinksToTheBottomLayer)
{
    ColumnStage s({"b.", "..", "..", ".#"}, {1, 0, 2});
    EXPECT_EQ(crossingsThroughTheTick(s, 100), (std::vector<Crossing>{{18, 1, 2}, {35, 2, 2}, {52, 3, 1}}));
    EXPECT_EQ(s.elevator().centre.z, 6.0f);
}

TEST(ElevatorInPlay, RidesTheBallUpUntilTheCellTwoAboveIsOccupied)
{
    ColumnStage s({"#.", "..", "..", "..", "b.", "#."}, {0, 0, 3});
    while (s.elevatorSounds() == 0) {
        ASSERT_LT(s.game.platform.clockMs(), 1000u) << "the ball never landed on the elevator";
        s.tick();
    }
    EXPECT_EQ(s.game.ball.position.z, 6.5f) << "it moves from the tick after the ball landed";
    EXPECT_EQ(s.elevator().centre.z, 8.0f - kLiftSpeed);
    EXPECT_EQ(crossingsThroughTheTick(s, 100), (std::vector<Crossing>{{17, 3, 1}, {35, 2, 1}}));
    EXPECT_EQ(s.elevatorSounds(), 2 * 18);
    EXPECT_EQ(s.elevator().centre.z, 4.0f);
    EXPECT_NEAR(s.game.ball.position.z, 2.5f, 0.1f);
}

TEST(ElevatorInPlay, LeftByTheBallMidwayItFinishesTheCellThenSinksBackToItsRest)
{
    // A ledge at (1, 3) level with the elevator's top after two cells.
    ColumnStage s({"..", "..", "..", ".#", "..", "b.", "#."}, {0, 0, 4});
    const auto up = crossingsThroughTheTick(s, 42);
    ASSERT_EQ(up, (std::vector<Crossing>{{24, 4, 1}, {42, 3, 1}}));
    pressWalk(s, kMovePlusX);  // onto the ledge, just as the elevator sets off again
    const auto rest = crossingsThroughTheTick(s, 100);
    EXPECT_EQ(rest, (std::vector<Crossing>{{18, 2, 1}, {36, 3, 2}, {53, 4, 2}, {70, 5, 1}}));
    EXPECT_EQ(s.game.ball.position, (Vec3f{2.0f, 0.0f, 4.5f}));
    EXPECT_EQ(s.elevator().centre.z, 10.0f);
}

// The elevator rises under the ball from the tick it lands; a walk key held
// on it ends the walk at once, so the ball rides up instead of walking off.
TEST(ElevatorInPlay, AWalkKeyHeldOnTheRisingElevatorDoesNotWalkTheBallOff)
{
    Scenario s;
    // 2 x 1 x 6: the ball drops onto the elevator at (0, 0, 3), which stands
    // on a plain block; the floor at x 1 lies in the bottom layer.
    s.loadStage({2, 1, 6, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 1, 1});
    s.tick(14);
    onKeyDown(s.game, 'a');  // +x in the starting view
    s.tick(30);
    onKeyUp(s.game, 'a');
    s.tick(100);
    EXPECT_EQ(s.game.ball.position.x, 0.0f);
    EXPECT_EQ(s.cell(0, 0, 1).elevator, 1) << "the elevator has risen to the second layer";
    EXPECT_NEAR(s.game.ball.position.z, 0.5f, 0.1f);
}

class ElevatorCarryingInPlay : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ElevatorCarryingInPlay, TheLoadArrivesWithItsKindAndCount)
{
    LoadedStage s(GetParam(), {"..", "..", "L.", "b.", "##"}, {1, 0, 3});
    EXPECT_EQ(crossingsThroughTheTick(s, 60), (std::vector<Crossing>{{18, 2, 1}, {36, 1, 1}}));
    s.expectLoadIn(0);
    EXPECT_EQ(s.at(2).occupied, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevatorCarryingInPlay, ::testing::ValuesIn(kLoadCases), caseName);

TEST(ElevatorInPlay, TheBallOnTheCarriedBlockHoldsIt)
{
    ColumnStage s({"..", "..", "..", "g.", "b.", "#."}, {0, 0, 2});
    s.tick(20);
    const long sounds = s.elevatorSounds();
    const float height = s.elevator().centre.z;
    s.tick(50);
    EXPECT_EQ(s.elevatorSounds(), sounds);
    EXPECT_EQ(s.elevator().centre.z, height);
    EXPECT_EQ(s.elevatorLayer(), 4);
    EXPECT_EQ(s.at(2).liftMark, 1) << "the ball's cell";
}

TEST(ElevatorInPlay, TwoStackedLooseBlocksHoldIt)
{
    ColumnStage s({"..", "g.", "r.", "b.", "##"}, {1, 0, 3});
    s.tick(100);
    EXPECT_EQ(s.elevatorSounds(), 0);
    EXPECT_EQ(s.elevator().centre.z, 6.0f);
}

// An elevator sinks toward a load that another elevator lifts up below it
// and stops part of the way down; the ball then pushes a green block onto
// it, which it lifts.
TEST(ElevatorInPlay, StoppedPartWayByALoadRisingBelowItLiftsABlockThatSitsOnIt)
{
    ColumnStage s({"b..", ".g.", ".##", "...", "...", "g..", "b.."}, {2, 0, 1});
    s.tick(39);
    ASSERT_EQ(s.elevatorLayer(), 2);
    EXPECT_EQ(s.elevator().centre.z, 4.0f) << "stands on the load below";
    const unsigned char key = pressWalk(s, kMoveMinusX);
    s.tick(30);
    onKeyUp(s.game, key);
    ASSERT_EQ(s.at(1).pushable, 1) << "the pushed block";
    for (s.tick(); s.elevatorLayer() == 2; s.tick()) {
        EXPECT_NEAR(s.at(1).centre.z, s.elevator().centre.z - 2.0f, 1e-5f);
    }
    EXPECT_EQ(s.at(0).pushable, 1);
    EXPECT_EQ(s.at(0).centre.z, 0.0f);
}

struct CatchCase {
    const char* name;
    std::vector<std::string> layers;  // a green block in layer 0 set falling toward a rising load
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class ElevatorCatchInPlay : public ::testing::TestWithParam<CatchCase> {};

TEST_P(ElevatorCatchInPlay, ARisingLoadCatchesAFallingBlockAndTheElevatorStops)
{
    ColumnStage s(GetParam().layers, {1, 0, static_cast<int>(GetParam().layers.size()) - 2});
    s.at(0).fallState = 1;
    s.tick(60);
    const int32_t layer = s.elevatorLayer();
    const Cell& lift = s.elevator();
    const Cell& load = s.at(layer - 1);
    const Cell& caught = s.at(layer - 2);
    EXPECT_EQ(lift.liftDir, 0);
    EXPECT_EQ(load.centre.z, lift.centre.z - 2.0f);
    EXPECT_EQ(caught.pushable, 1);
    EXPECT_EQ(caught.fallState, -1);
    EXPECT_EQ(caught.centre.z, load.centre.z - 2.0f);
    for (int32_t iz = 0; iz < layer - 2; ++iz) {
        EXPECT_EQ(s.at(iz).occupied, 0) << "layer " << iz;
    }
    const long sounds = s.elevatorSounds();
    s.tick(40);
    EXPECT_EQ(s.elevatorSounds(), sounds) << "the stacked load holds the elevator";
}

INSTANTIATE_TEST_SUITE_P(Cases, ElevatorCatchInPlay,
                         ::testing::Values(CatchCase{"AsTheLoadCrossesACell", {"g.", "..", "..", "g.", "b.", "##"}},
                                           CatchCase{"MidwayThroughACell", {"g.", "..", "..", "..", "g.", "b.", "##"}}),
                         caseName);

}  // namespace
