/*
 * Runs single ticks of ballPhase on small stages and checks ground contact, gravity, walking,
 * settling, jumping and goal capture, then checks that haltBall clears motion. The tests load a
 * stage into a Scenario, set the ball and its request flags by hand, run the phase once and read
 * back the game state and, where it matters, the recorded sounds. Cells are 2 apart and z grows
 * downwards, so layer 0 is the top one and negative z speed means rising. A ball resting on a
 * block of layer 1 has z 0.5, half a unit above the block's top face at z 1.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/ball_control.h"
#include "world/game_flow.h"
#include "support/case_name.h"
#include "support/scenario.h"
#include "support/stage_rows.h"

namespace {

struct GroundCase {
    const char* name;
    std::vector<std::string> layers;
    Vec3f position;
    int onGround;
    int32_t belowCell;  // index in the stage's grid
    float z;            // after the phase
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroundCase; without it a failing case would be printed as raw bytes.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class BallPhaseGround : public ::testing::TestWithParam<GroundCase> {};

// The falling sound plays exactly when no cell lies below the ball.
TEST_P(BallPhaseGround, ReportsWhatLiesUnderTheBallAtTheStart)
{
    const GroundCase& c = GetParam();
    Scenario s;
    s.loadStage(stageRows(c.layers));
    s.platform.advanceClock(5000);
    s.game.ball.position = c.position;
    const GroundContact contact = ballPhase(s.game);
    // Contact needs a solid block below and a ball no more than a small tolerance above rest
    // height: 0.41 is 0.09 too high and counts, 0.3 is 0.2 too high and does not. A ball sunk to
    // 0.8 counts too.
    EXPECT_EQ(contact.onGround, c.onGround);
    // An empty cell below is still a cell: OverAnEmptyCell expects index 2 without contact, while
    // -1 means that the grid has nothing there at all.
    EXPECT_EQ(contact.belowCell, c.belowCell);
    // Grounded cases end at exactly rest height, 0.5, whether they began above or below it. The
    // others fall by one tick of gravity from rest, as in TooHigh, where 0.3 becomes 0.32.
    EXPECT_NEAR(s.game.ball.position.z, c.z, 1e-6f);
    const std::vector<SoundEffect> fall{SoundEffect::Fall};
    EXPECT_EQ(s.platform.playedSounds, c.belowCell == -1 ? fall : std::vector<SoundEffect>{});
}

// Stage ".", "#": one column of two layers, two rows; the floor is index 2.
INSTANTIATE_TEST_SUITE_P(Cases, BallPhaseGround,
                         ::testing::Values(GroundCase{"Resting", {".", "#"}, {0, 0, 0.5f}, 1, 2, 0.5f},
                                           GroundCase{"SunkIntoTheFloorIsLifted", {".", "#"}, {0, 0, 0.8f}, 1, 2, 0.5f},
                                           GroundCase{"WithinTolerance", {".", "#"}, {0, 0, 0.41f}, 1, 2, 0.5f},
                                           GroundCase{"TooHigh", {".", "#"}, {0, 0, 0.3f}, 0, 2, 0.32f},
                                           GroundCase{"OverAnEmptyCell", {".", "."}, {0, 0, 0.5f}, 0, 2, 0.52f},
                                           GroundCase{"InTheLowestLayer", {"."}, {0, 0, 0}, 0, -1, 0.02f},
                                           GroundCase{"OutsideTheGrid", {".", "#"}, {0, 0, -5}, 0, -1, -4.98f}),
                         caseName);

struct GravityCase {
    const char* name;
    float before;
    float after;
};

void PrintTo(const GravityCase& c, std::ostream* os) { *os << c.name << ": " << c.before << " -> " << c.after; }

class BallPhaseGravity : public ::testing::TestWithParam<GravityCase> {};

TEST_P(BallPhaseGravity, PullsDownAndLimitsOnlyTheUpwardSpeed)
{
    Scenario s;
    // With no block anywhere, no contact can alter the speed, so the result shows gravity and the
    // limit alone.
    s.loadStage(stageRows({"...", "...", "..."}));
    s.game.ball.position = {2, 0, 2};
    s.game.ball.velocity = {0, 0, GetParam().before};
    ballPhase(s.game);
    EXPECT_FLOAT_EQ(s.game.ball.velocity.z, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallPhaseGravity,
                         ::testing::Values(GravityCase{"FromRest", 0.0f, 0.02f},
                                           GravityCase{"RisingPastTheLimit", -0.5f, -0.4f},
                                           GravityCase{"RisingJustPastTheLimit", -0.41f, -0.39f},
                                           GravityCase{"FallingFast", 3.0f, 3.02f}),
                         caseName);

struct SettleCase {
    const char* name;
    float x;
    std::function<void(Scenario&)> prepare;
    bool settles;
    float velocityX;  // set by the phase
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class FinishingAWalk : public ::testing::TestWithParam<SettleCase> {};

// A released walk towards +x on the floor of ".." / ".#" / "##", the ball
// in cell (0, 0, 1).
TEST_P(FinishingAWalk, SettlesOnTheCentreOrKeepsWalking)
{
    const SettleCase& c = GetParam();
    Scenario s;
    // The block at (1, 0, 1) stands beside the ball's cell and gives the striking case a real
    // column to name. The ball's own floor is in layer 2, with its top at z 3, hence the rest
    // height of 2.5.
    s.loadStage(stageRows({"..", ".#", "##"}));
    s.game.ball.position = {c.x, 0, 2.5f};
    s.game.ball.velocity = {0.05f, 0, 0};
    s.game.moveDir = kMovePlusX;
    s.game.keyReleased = 1;
    // Runs after the common setup, so a case can override any of the values set above.
    c.prepare(s);
    ballPhase(s.game);
    EXPECT_EQ(s.game.moveDir, c.settles ? kMoveNone : kMovePlusX);
    EXPECT_EQ(s.game.keyReleased, c.settles ? 0 : 1);
    // Holds for the refused push as well: that case enters with 1, and settling uses the flag up.
    EXPECT_EQ(s.game.pushBlocked, 0);
    // The step's contact with the floor bends the velocity a little.
    EXPECT_NEAR(s.game.ball.velocity.x, c.velocityX, 0.02f);
    if (c.settles) {
        // Compared exactly, because settling puts the ball on the centre instead of letting it
        // drift there.
        EXPECT_EQ(s.game.ball.position.x, 0.0f);
    }
}

// The test calls prepare unconditionally, and calling an empty std::function throws
// std::bad_function_call, so cases without preparation need a callable that does nothing.
const auto kNothing = [](Scenario&) {};

// Being 0.14 from the centre is near enough to settle, 0.15 is not. At 0.3 a refused push or a hit
// on another column ends the walk anyway, since the ball can get no further; a hit on the floor of
// its own column does not. An unsettled walk is brought to 0.14142 per tick, except on a moving
// elevator, where the speed stays about the 0.05 it came with.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinishingAWalk,
    ::testing::Values(SettleCase{"NearTheCentre", 0.14f, kNothing, true, 0.0f},
                      SettleCase{"NotYetNearTheCentre", -0.15f, kNothing, false, 0.14142f},
                      SettleCase{"AfterARefusedPush", 0.3f, [](Scenario& s) { s.game.pushBlocked = 1; }, true, 0.0f},
                      SettleCase{"AfterStrikingAnotherColumn", 0.3f,
                                 [](Scenario& s) { s.game.ball.hitCell = cellIndex(s.game.grid.dims, 1, 0, 1); }, true,
                                 0.0f},
                      SettleCase{"AfterTouchingItsOwnFloor", -0.3f,
                                 [](Scenario& s) { s.game.ball.hitCell = cellIndex(s.game.grid.dims, 0, 0, 2); }, false,
                                 0.14142f},
                      SettleCase{"OnAMovingElevator", -0.3f,
                                 [](Scenario& s) {
                                     s.cell(0, 0, 2).elevator = 1;
                                     s.cell(0, 0, 2).liftDir = -1;
                                 },
                                 false, 0.05f}),
    caseName);

// Settling over an empty cell places the ball at the rest height on it and
// stops only the walk: the ball goes on falling at the speed it had.
TEST(FinishingAWalk, KeepsTheVerticalSpeedWhenItSettles)
{
    Scenario s;
    s.loadStage(stageRows({"..", "..", "##"}));
    s.game.ball.position = {0.05f, 0, 0.3f};
    s.game.ball.velocity = {0.05f, 0, 0.3f};
    s.game.moveDir = kMovePlusX;
    s.game.keyReleased = 1;
    ballPhase(s.game);
    // An assertion rather than an expectation, because the values below mean nothing unless the
    // walk has settled.
    ASSERT_EQ(s.game.keyReleased, 0) << "the walk settled";
    const float fallSpeed = 0.3f + 0.02f;  // with this tick's gravity
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{0, 0, fallSpeed}));
    // Settling first moves the ball from 0.3 to the rest height 0.5, and the step then adds the
    // fall speed of 0.32, giving 0.82. Stepping before settling would lose that movement.
    EXPECT_EQ(s.game.ball.position, (Vec3f{0, 0, 0.5f + fallSpeed}));
}

// The walk's last release with nothing below the ball: a settle there would
// have no block to take the rest height from.
TEST(FinishingAWalk, InTheLowestLayerLeavesTheBallAndItsFlagsAlone)
{
    Scenario s;
    s.loadStage(stageRows({"..."}));
    // At 0.05 from the centre this walk is near enough to settle, so the missing cell below is
    // what prevents it.
    s.game.ball.position = {0.05f, 0, 0};
    s.game.ball.velocity = {0.05f, 0, 0};
    s.game.moveDir = kMovePlusX;
    s.game.keyReleased = 1;
    ballPhase(s.game);
    EXPECT_EQ(s.game.moveDir, kMovePlusX);
    EXPECT_EQ(s.game.keyReleased, 1);
    EXPECT_EQ(s.game.ball.velocity.x, 0.05f);
    // The phase still takes its step at the old speed. Doubling 0.05f is exact in binary floating
    // point and yields 0.1f, so plain equality holds.
    EXPECT_EQ(s.game.ball.position.x, 0.1f);
}

struct DirectionCase {
    const char* name;
    int moveDir;
    float alongX;  // -1, 0 or 1: the axis and sense the code names
    float alongY;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name << " (moveDir " << c.moveDir << ")"; }

class BallPhaseDirection : public ::testing::TestWithParam<DirectionCase> {};

// The ball rests on the centre of a 3 x 3 floor, free to go every way.
struct FloorCentre : Scenario {
    explicit FloorCentre(int moveDir)
    {
        // Within a layer, the bar separates rows along y, so each string describes three rows of
        // three cells.
        loadStage(stageRows({"...|...|...", "###|###|###"}, {1, 1, 0}));
        game.ball.position = {2, 2, 0.5f};
        game.moveDir = moveDir;
        // Together with an unset keyReleased this stands for a key that is still held down, unlike
        // the released walks above.
        game.moving = 1;
    }
};

TEST_P(BallPhaseDirection, AHeldWalkKeyWalksAlongTheNamedAxis)
{
    const DirectionCase& c = GetParam();
    FloorCentre s(c.moveDir);
    ballPhase(s.game);
    // The floor's contact bends the velocity a little, never across the axis.
    EXPECT_NEAR(s.game.ball.velocity.x, c.alongX * 0.14142f, 0.02f);
    EXPECT_NEAR(s.game.ball.velocity.y, c.alongY * 0.14142f, 0.02f);
    // Picks the coordinate across the walk, which has to stay on the centre line exactly.
    EXPECT_EQ(c.alongX == 0 ? s.game.ball.position.x : s.game.ball.position.y, 2.0f);
}

TEST_P(BallPhaseDirection, AJumpSetsOffAlongTheNamedAxis)
{
    const DirectionCase& c = GetParam();
    FloorCentre s(c.moveDir);
    s.game.jumpMode = 1;
    s.game.jumpState = 1;
    ballPhase(s.game);
    EXPECT_EQ(s.game.jumpState, 2);
    // The jump overrides the walk speed even though moving is set: 0.0583 along the axis instead
    // of 0.14142. Take-off is at -0.35, and gravity in the same tick leaves -0.33. Equality can be
    // exact here because a rising ball is not bent by the floor.
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{c.alongX * 0.05833333f, c.alongY * 0.05833333f, -0.35f + 0.02f}));
}

INSTANTIATE_TEST_SUITE_P(MoveDirs, BallPhaseDirection,
                         ::testing::Values(DirectionCase{"PlusY", kMovePlusY, 0, 1},
                                           DirectionCase{"MinusY", kMoveMinusY, 0, -1},
                                           DirectionCase{"MinusX", kMoveMinusX, -1, 0},
                                           DirectionCase{"PlusX", kMovePlusX, 1, 0}),
                         caseName);

TEST(GoalCapture, TakesPrecedenceOverTheWorldBound)
{
    Scenario s;
    // A goal point beyond x = 100, which a ball can reach only along the grid.
    s.loadStage(stageRows({std::string(52, '.')}, {0, 0, 0}, std::array<int, 3>{51, 0, 0}));
    // Only 0.2 from the goal point at x 102 and also past 100, so both rules apply in the same
    // tick and the capture has to win.
    s.game.ball.position = {102.2f, 0, 0};
    ballPhase(s.game);
    EXPECT_EQ(s.game.goalTimer, 1);
    EXPECT_EQ(s.game.ball.position, (Vec3f{102, 0, 0}));
    EXPECT_EQ(s.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::Goal});
}

struct CaptureCase {
    const char* name;
    float offset;  // from the goal point along x once the ball has stepped
    bool captured;
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class GoalCaptureDistance : public ::testing::TestWithParam<CaptureCase> {};

// The squared distance must fall below 0.3: 0.54 away gives 0.2916, 0.55
// away 0.3025.
TEST_P(GoalCaptureDistance, CatchesTheBallOnlyCloserThanTheCaptureDistance)
{
    const CaptureCase& c = GetParam();
    Scenario s;
    s.loadStage(stageRows({"...", "..."}, {0, 0, 0}, std::array<int, 3>{1, 0, 0}));
    const Vec3f goal = s.game.goalMarker.position;
    // Falling from rest, gravity moves the ball 0.02 down in its step.
    s.game.ball.position = goal + Vec3f{c.offset, 0, -0.02f};
    ballPhase(s.game);
    EXPECT_EQ(s.game.goalTimer, c.captured ? 1 : 0);
    // The start height of 0.02 above the goal cancels the fall, so the offset along x is the whole
    // distance when capture is tested. A ball that is not caught keeps that offset; a caught one
    // is moved onto the goal point.
    const Vec3f stepped = goal + Vec3f{c.offset, 0, 0};
    EXPECT_EQ(s.game.ball.position, c.captured ? goal : stepped);
}

INSTANTIATE_TEST_SUITE_P(Offsets, GoalCaptureDistance,
                         ::testing::Values(CaptureCase{"JustInside", 0.54f, true},
                                           CaptureCase{"JustOutside", 0.55f, false},
                                           CaptureCase{"JustInsideOnTheOtherSide", -0.54f, true}),
                         caseName);

TEST(HaltBall, StopsBothBallsAndDropsEveryRequest)
{
    Scenario s;
    s.game.ball.velocity = {1, 2, 3};
    // The candidate needs clearing too, or it would keep the old speed after the halt.
    s.game.candidateBall.velocity = {1, 2, 3};
    s.game.moving = s.game.keyReleased = s.game.jumpState = 1;
    s.game.moveDir = kMovePlusX;
    s.game.jumpMode = 1;
    haltBall(s.game);
    EXPECT_EQ(s.game.ball.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.candidateBall.velocity, (Vec3f{0, 0, 0}));
    EXPECT_EQ(s.game.moving + s.game.keyReleased + s.game.jumpState + s.game.moveDir, 0);
    // Unlike the requests summed above, jumpMode has to survive a halt.
    EXPECT_EQ(s.game.jumpMode, 1);
}

}  // namespace
